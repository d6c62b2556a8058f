/*
 * Holds the GLSL text of two shader pairs fed by the same per-instance data. The depth pair
 * records how far the casters lie from the sun; the lit pair takes vertices to world space, shades
 * them and compares vShadow with that recorded depth. The depth pass therefore has to be drawn
 * first, with the same uLightViewProjection. In the lit fragment the sun term is wrapped past the
 * terminator: a facing of -0.3 gives 0, 0 gives about 0.23 and 1 gives 1.
 */
#include "desktop/SceneShaders.h"

namespace Desktop::SceneShaders {

// The transpose makes m's columns the model matrix's columns, which the cross products need. For a
// scale of (2, 1, 1) the cofactor matrix is diag(1, 2, 2), the inverse transpose times the
// determinant 2. A mirroring matrix has a negative determinant, so the sign factor turns the
// normal outwards again; the tiny vector added keeps normalize away from zero length. vShadow
// needs no division by w because the sun's projection is orthographic, and the halving moves it
// from -1..1 to the texture's 0..1.
const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 iRow0;  // the model matrix's top rows
layout(location = 4) in vec4 iRow1;
layout(location = 5) in vec4 iRow2;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iOverlay;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uEye;
uniform bool uFlat;  // an outline: the instance's colour as it is
out vec4 vNormalRim;  // the normal, and how much the surface turns from the eye (for the rim light)
out vec4 vColor;
out vec3 vShadow;
flat out vec4 vOverlay;  // what the lit colour is mixed towards, and how far (a hit flash or a glow)
void main() {
    vec4 p = vec4(aPosition, 1.0);
    vec4 world = vec4(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p), 1.0);
    // The cofactor matrix turns normals as the inverse transpose does, up to scale, without an inverse.
    mat3 m = transpose(mat3(iRow0.xyz, iRow1.xyz, iRow2.xyz));
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vec3 normal = normalize(cofactor * aNormal * sign(dot(m[0], cross(m[1], m[2]))) + vec3(1e-6));
    float edge = 1.0 - clamp(dot(normal, normalize(uEye - world.xyz)), 0.0, 1.0);
    vNormalRim = vec4(normal, edge * edge * edge);
    vColor = uFlat ? iColor : vec4(mix(aColor.rgb, aColor.rgb * iColor.rgb, aColor.a), iColor.a);
    // Looked up a little off the surface, so it does not shadow itself.
    vShadow = (uLightViewProjection * vec4(world.xyz + normal * 0.04, 1.0)).xyz * 0.5 + 0.5;
    vOverlay = iOverlay;
    gl_Position = uViewProjection * world;
}
)";

// Colours are mixed as the eye sees them (sRGB) and lit in linear light (gamma 2: a square and a root,
// cheap on a software rasteriser): shade falls off softly on pastel paint instead of going muddy.
const char* const kLitFragment = R"(#version 330 core
in vec4 vNormalRim;
in vec4 vColor;
in vec3 vShadow;
flat in vec4 vOverlay;
uniform sampler2DShadow uShadow;
uniform float uShadowTexel;
uniform bool uShadows;
uniform vec3 uTowardsSun;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform bool uFlat;
out vec4 fragColor;

float Sunlit() {
    if (!uShadows || vShadow.z >= 1.0) return 1.0;
    float t = uShadowTexel;
    float lit = texture(uShadow, vShadow + vec3(-t, -0.4 * t, 0.0));
    lit += texture(uShadow, vShadow + vec3(t, 0.4 * t, 0.0));
    lit += texture(uShadow, vShadow + vec3(-0.4 * t, t, 0.0));
    lit += texture(uShadow, vShadow + vec3(0.4 * t, -t, 0.0));
    return lit * 0.25;
}

void main() {
    if (uFlat) {
        fragColor = vColor;
        return;
    }
    vec3 n = normalize(vNormalRim.xyz);
    vec3 albedo = vColor.rgb * vColor.rgb;
    float facing = dot(n, uTowardsSun);
    float wrapped = clamp((facing + 0.3) / 1.3, 0.0, 1.0);
    vec3 fill = mix(uGroundColor, uSkyColor, 0.5 + 0.5 * n.y);
    vec3 light = fill + uSunColor * wrapped * Sunlit() + uSkyColor * vNormalRim.w * 0.6;
    vec3 lit = sqrt(albedo * light);
    fragColor = vec4(mix(lit, vOverlay.rgb, vOverlay.a), vColor.a);
}
)";

// Uses attribute locations 0 and 3 to 5 as the lit vertex shader does, so one vertex layout serves
// both passes. The world position must be computed alike in both, or shadows come away from their
// casters.
const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 iRow0;
layout(location = 4) in vec4 iRow1;
layout(location = 5) in vec4 iRow2;
uniform mat4 uLightViewProjection;
void main() {
    vec4 p = vec4(aPosition, 1.0);
    gl_Position = uLightViewProjection * vec4(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p), 1.0);
}
)";

// Empty because the rasteriser writes the depth by itself and the shadow framebuffer has no colour
// to fill.
const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

}  // namespace Desktop::SceneShaders

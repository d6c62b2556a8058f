#include "desktop/SceneShaders.h"

namespace Desktop::SceneShaders {

const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iGlowColor;
layout(location = 9) in vec4 iParams;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform bool uFlat;  // an outline: the instance's colour as it is
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
out vec3 vShadow;
flat out vec4 vGlowColor;
flat out vec2 vParams;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    // The cofactor matrix turns normals as the inverse transpose does, up to scale, without an inverse.
    mat3 m = mat3(iModel);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vNormal = cofactor * aNormal * sign(dot(m[0], cross(m[1], m[2])));
    vWorld = world.xyz;
    vColor = uFlat ? iColor : vec4(mix(aColor.rgb, aColor.rgb * iColor.rgb, aColor.a), iColor.a);
    // Looked up a little off the surface, so it does not shadow itself.
    vec3 offset = normalize(vNormal + vec3(1e-6)) * 0.04;
    vShadow = (uLightViewProjection * vec4(world.xyz + offset, 1.0)).xyz * 0.5 + 0.5;
    vGlowColor = iGlowColor;
    vParams = iParams.xy;
    gl_Position = uViewProjection * world;
}
)";

// Colours are mixed as the eye sees them (sRGB) and lit in linear light (gamma 2: a square and a root,
// cheap on a software rasteriser): shade falls off softly on pastel paint instead of going muddy.
const char* const kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
in vec3 vShadow;
flat in vec4 vGlowColor;
flat in vec2 vParams;
uniform sampler2DShadow uShadow;
uniform float uShadowTexel;
uniform bool uShadows;
uniform vec3 uTowardsSun;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uEye;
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
    vec3 n = normalize(vNormal);
    vec3 albedo = vColor.rgb * vColor.rgb;
    float facing = dot(n, uTowardsSun);
    float wrapped = clamp((facing + 0.3) / 1.3, 0.0, 1.0);
    vec3 fill = mix(uGroundColor, uSkyColor, 0.5 + 0.5 * n.y);
    float edge = 1.0 - clamp(dot(n, normalize(uEye - vWorld)), 0.0, 1.0);
    float rim = edge * edge * edge;
    vec3 light = fill + uSunColor * wrapped * Sunlit() + uSkyColor * rim * 0.6;
    vec3 lit = sqrt(albedo * light);
    vec3 flashed = mix(lit, vec3(1.0), clamp(vParams.x, 0.0, 1.0));
    fragColor = vec4(mix(flashed, vGlowColor.rgb, clamp(vParams.y, 0.0, 1.0) * vGlowColor.a), vColor.a);
}
)";

const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * iModel * vec4(aPosition, 1.0); }
)";

const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

}  // namespace Desktop::SceneShaders

// A depth map of the scene seen from the sun, fitted around a box of the world: what lies behind a
// caster from the sun's side is in its shadow.
#pragma once

#include <glm/glm.hpp>

#include "desktop/Gl.h"

namespace Desktop {

class ShadowMap {
public:
    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    bool Valid() const { return framebuffer != 0; }
    int Size() const { return size; }
    // Looks along -towardsSun with an orthographic view just holding the box.
    void Fit(glm::vec3 towardsSun, glm::vec3 boxMin, glm::vec3 boxMax);
    // World to the sun's clip space.
    const glm::mat4& LightViewProjection() const { return lightViewProjection; }
    // Binds the map's framebuffer and clears it; the caller draws the casters' depth.
    void BeginDraw() const;
    // The depth texture on texture unit `unit`, compared with the reference depth (linear: 2×2 PCF).
    void BindTexture(int unit) const;

private:
    int size;
    GLuint texture = 0, framebuffer = 0;
    glm::mat4 lightViewProjection{1.0f};
};

}  // namespace Desktop

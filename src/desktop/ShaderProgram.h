// A compiled and linked GLSL program; compile errors go to the diagnostic log.
#pragma once

#include "desktop/Gl.h"

namespace Desktop {

class ShaderProgram {
public:
    ShaderProgram(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool Valid() const { return program != 0; }
    GLuint Id() const { return program; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

private:
    GLuint program = 0;
};

}  // namespace Desktop

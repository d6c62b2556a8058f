/*
 * Compiles two GLSL sources and links them into a program that the object owns. Any failure is
 * logged with the driver's message and leaves program at 0, so callers ask Valid before using it.
 */
#include "desktop/ShaderProgram.h"

#include "platform/core/Log.h"

namespace Desktop {
namespace {

// True when `status` of `id` is set; otherwise logs what the driver said about `what`.
template <class GetStatus, class GetLog>
bool Succeeded(GLuint id, GLenum status, GetStatus getStatus, GetLog getLog, const char* what) {
    GLint ok = 0;
    getStatus(id, status, &ok);
    if (ok) return true;
    // Zeroed, so it prints as an empty string if the driver writes nothing; longer messages are
    // cut to fit.
    char log[1024] = {};
    getLog(id, sizeof log, nullptr, log);
    Engine::Log::Error("Shader {} failed: {}", what, log);
    return false;
}

GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    if (Succeeded(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "compile")) return shader;
    glDeleteShader(shader);
    return 0;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource) {
    // Both stages are compiled before either is checked, so errors in both reach the log in one
    // run.
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (vs && fs) {
        program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
        if (!Succeeded(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "link")) {
            glDeleteProgram(program);
            program = 0;
        }
    }
    // Once linked, the program no longer needs the shader objects; GL keeps attached ones until
    // the program itself is deleted.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

ShaderProgram::~ShaderProgram() {
    if (program) glDeleteProgram(program);
}

}  // namespace Desktop

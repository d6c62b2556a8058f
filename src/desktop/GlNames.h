// GL object names that delete themselves with their owner: a drawer holds its vertex array and
// buffers as members and needs no destructor of its own. Need a current context for their life.
#pragma once

#include "desktop/Gl.h"

namespace Desktop {

template <void (*Make)(GLsizei, GLuint*), void (*Drop)(GLsizei, const GLuint*)>
class GlName {
public:
    GlName() { Make(1, &id); }
    ~GlName() { Drop(1, &id); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

inline void GenBuffers(GLsizei n, GLuint* ids) { glGenBuffers(n, ids); }
inline void DeleteBuffers(GLsizei n, const GLuint* ids) { glDeleteBuffers(n, ids); }
inline void GenVertexArrays(GLsizei n, GLuint* ids) { glGenVertexArrays(n, ids); }
inline void DeleteVertexArrays(GLsizei n, const GLuint* ids) { glDeleteVertexArrays(n, ids); }

using GlBuffer = GlName<GenBuffers, DeleteBuffers>;
using GlVertexArray = GlName<GenVertexArrays, DeleteVertexArrays>;

}  // namespace Desktop

#pragma once
// A linked GLSL program. Compile and link failures throw std::runtime_error
// with the program's name, the stage and the driver's log.

#include <epoxy/gl.h>

#include <string>

namespace app::render {

class GlProgram {
public:
    GlProgram(std::string name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint id() const { return program_; }
    // -1 when the program has no such uniform (or the compiler dropped it).
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    std::string name_;
    GLuint program_ = 0;
};

}  // namespace app::render

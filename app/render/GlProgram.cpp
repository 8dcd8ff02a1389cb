/*
 * Builds a GL program from two sources: compiles the vertex stage, then the fragment stage, links
 * them and keeps only the program. A failed compile or link reads the driver's log, deletes what
 * was made so far and throws, because the destructor does not run for a constructor that throws.
 */
#include "app/render/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace app::render {

namespace {

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the closing NUL and is 0 without a log; the minimum of one zero
    // byte then yields an empty string.
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return log.data();
}

std::string ProgramLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)), '\0');
    glGetProgramInfoLog(program, length, nullptr, log.data());
    return log.data();
}

GLuint Compile(const std::string& program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log belongs to the shader object, so it is read before the delete.
        const std::string log = ShaderLog(shader);
        glDeleteShader(shader);
        throw std::runtime_error("GL program '" + program + "': the " +
                                 (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader does not compile: " + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string name, const char* vertexSource, const char* fragmentSource) : name_(std::move(name)) {
    const GLuint vertex = Compile(name_, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    // Compile cleans up only its own shader, so the vertex shader is freed here when the fragment
    // stage fails.
    try {
        fragment = Compile(name_, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    glDeleteShader(vertex);  // freed with the program
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = ProgramLog(program_);
        glDeleteProgram(program_);
        throw std::runtime_error("GL program '" + name_ + "' does not link: " + log);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(program_);
}

}  // namespace app::render

// The engine's GPU programs: the plain textured one and one per filter program,
// made on first use and made again after a lost context.
#pragma once

#include <map>
#include <string>

#include "ostrel/Filter.h"

namespace ostrel {

class GlPrograms {
public:
    struct Program {
        unsigned id = 0;
        int projection = -1, texture = -1, straight = -1, constants = -1;
    };

    ~GlPrograms();
    // Makes the plain program; false with a reason when the GPU refuses it.
    bool init(std::string* p_error);
    // The program of a filter (the plain one for none); a filter whose program
    // does not compile draws plainly, and the reason is logged once.
    const Program& get(Filter* p_filter);
    // Draws each texel unchanged, for putting kept pictures back.
    const Program& copy();
    // The context is gone: the names mean nothing any more.
    void forget();
    void release();

    static constexpr unsigned POSITION = 0, UV = 1, COLOUR = 2;
    // Points the three attributes at the bound array buffer, whose vertices are
    // eight floats each: x, y, u, v, r, g, b, a.
    static void pointAttributes();

private:
    bool build(const std::string& p_body, Program& p_out, std::string* p_error);
    const Program& byBody(const std::string& p_body);
    Program m_plain;
    // By program text: filters of one kind share a program; 0 marks one that failed.
    std::map<std::string, Program, std::less<>> m_byBody;
};

}  // namespace ostrel

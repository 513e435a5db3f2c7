#pragma once
// Gumbo's parse of one page, held to a budget whatever the page holds. Gumbo
// alone has no limit: a page of nested tags costs it time that grows with the
// square of the nesting, and memory too while it records errors. The start
// tags are counted before the parse (every element the page itself makes
// begins with '<' and a letter), and during it every allocation comes from an
// arena that stops the parse once the page has used its memory or the
// thread's processor time.
#include <gumbo.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

struct PageBudget {
    std::size_t startTags = 50000;
    std::size_t parserBytes = 32 * 1024 * 1024;
    std::chrono::milliseconds parserTime{1000};
};

// A parsed page: its tree lives as long as this does.
class BoundedParse
{
public:
    // The tree, or null when the page went over its budget; refusal() then says how.
    static std::unique_ptr<BoundedParse> run(const std::string& html, const PageBudget& budget, std::string& refusal);
    ~BoundedParse();
    BoundedParse(const BoundedParse&) = delete;
    BoundedParse& operator=(const BoundedParse&) = delete;

    const GumboOutput& output() const { return *_output; }

    class Arena;

private:
    explicit BoundedParse(const PageBudget& budget);

    std::unique_ptr<Arena> _arena;
    GumboOutput* _output = nullptr;
};

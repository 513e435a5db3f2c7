#pragma once
// The command line as a player reads it: one list of options, the runner's and
// then the application's, from which both the short usage (shown with a
// refusal) and the full help are made, so the two cannot tell different stories.
#include <string>
#include <vector>

namespace cocos2d {

/** One option as usage and help show it. */
struct OptionHelp {
    /** The option and the value it takes, such as "--profile phone|tall|tablet". */
    std::string form;
    std::string meaning;
};

/** The runner's options, then those the application adds (EngineConfig::applicationOptions). */
std::vector<OptionHelp> commandLineOptions();
/** "usage: NAME [FORM] [FORM] ...", wrapped to a terminal's width. */
std::string usageText();
/** The usage, every option with its meaning, then the application's notes (EngineConfig::helpNotes). */
std::string helpText();
/**
 * The words of text on lines of at most 80 columns, each line but the first
 * starting with indent columns of spaces (the first line is taken to start at
 * column start); the last line ends with a line break.
 */
std::string wrapText(const std::string& text, std::size_t start, std::size_t indent);

}  // namespace cocos2d

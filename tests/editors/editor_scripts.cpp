#include "tests/editors/editor_scripts.hpp"

namespace editors_testing {

std::vector<std::string> noun::otherKeysScript() {
    std::vector<std::string> script = {"201\r", "lamp\r", "brass\r", "A brass lamp.\r", "2\r", "1\r", "12\r"};
    script.insert(script.end(), 14, "x");  // move, closable ... ON
    script.push_back("5\r");               // points
    script.insert(script.end(), 3, "x");   // game won, shoot, wear
    script.push_back("on the table\r");    // position
    script.insert(script.end(), 6, "x");   // one or more, PLAY ... TURN-ON descriptions
    script.push_back("+");                 // the noun description
    return script;
}

std::vector<std::string> creature::otherKeysScript() {
    return {"301\r", "troll\r", "ugly\r", "An ugly troll.\r", "7\r",
            "x",   // weapon
            "x",   // hostile
            "x",   // turn limit
            "x",   // points
            "x",   // group
            "x",   // gender
            "x",   // other names
            "+"};  // the description
}

}  // namespace editors_testing

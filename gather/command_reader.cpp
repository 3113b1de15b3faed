#include <string>

#include "gather/fragment_reader.hpp"
#include "gather/readers.hpp"

namespace gather {
namespace {

constexpr std::string_view kNot = "NOT";
constexpr std::string_view kDoneWithTurn = "DoneWithTurn";
constexpr std::string_view kEnd = "END_COMMAND";

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string argumentNames(const language::Token& token) {
    std::string names;
    for (int i = 0; i < token.argumentCount(); ++i) {
        if (i > 0) names += ' ';
        names += language::argumentKind(token.arguments[static_cast<std::size_t>(i)]).name;
    }
    return names;
}

std::string argumentsWord(int count) {
    return std::to_string(count) + (count == 1 ? " argument" : " arguments");
}

/// Reads the token lines of a command, between its header and END_COMMAND, counting their cells.
class TokenLines {
  public:
    explicit TokenLines(FragmentReader& reader) : reader_(reader) {}

    /// Reads one line; false when it is the closing END_COMMAND.
    bool read(const SourceLine& line) {
        auto words = wordsOf(line.text);
        if (words.empty()) return true;
        if (words.size() == 1 && sameWord(words[0], kEnd)) return false;
        const bool reversed = sameWord(words[0], kNot);
        if (reversed) {
            words.erase(words.begin());
            ++cells_;
            if (words.empty()) return error(line, "NOT with no condition after it");
        }
        if (sameWord(words[0], kDoneWithTurn)) {
            ++cells_;
            if (reversed) return error(line, "NOT can reverse only a condition, and DoneWithTurn is none");
            if (words.size() > 1) return error(line, "DoneWithTurn takes no argument");
            return true;
        }
        const language::Token* token = language::findToken(words[0]);
        if (token == nullptr) return error(line, "unknown token " + quoted(words[0]));
        cells_ += token->cells();
        const std::string name(token->name);
        if (reversed && !token->condition) {
            return error(line, "NOT can reverse only a condition, and " + name + " is none");
        }
        if (token->arguments[0] == language::ArgumentKind::CommandText) {
            if (words.size() == 1) return error(line, name + " needs a command after it");
            return true;
        }
        const int given = static_cast<int>(words.size()) - 1;
        if (given != token->argumentCount()) {
            return error(line, name + " takes " + argumentsWord(token->argumentCount()) +
                                   (token->argumentCount() > 0 ? " (" + argumentNames(*token) + ")" : "") +
                                   ", the line gives " + std::to_string(given));
        }
        for (int i = 0; i < given; ++i) {
            reader_.refer(line.number, name, token->arguments[static_cast<std::size_t>(i)],
                          words[static_cast<std::size_t>(i) + 1]);
        }
        return true;
    }

    int cells() const { return cells_; }

  private:
    bool error(const SourceLine& line, std::string message) {
        reader_.error(line.number, std::move(message));
        return true;
    }

    FragmentReader& reader_;
    int cells_ = 0;
};

}  // namespace

void readCommand(Fragment& fragment, std::string_view bytes) {
    FragmentReader reader(fragment, bytes, "command");
    while (!reader.atEnd() && trimmed(reader.current().text).empty()) reader.advance();
    if (reader.atEnd()) return reader.error(reader.empty() ? 0 : 1, "the file holds no command");
    const KeywordLine header = keywordLine(reader.current().text);
    if (sameWord(header.keyword, "COMMAND")) {
        fragment.header = CommandHeader{.line = reader.current().number, .text = std::string(header.value)};
        reader.advance();
    } else {
        reader.error(reader.current().number, "the command should begin with COMMAND and its verb, not " +
                                                  quoted(reader.current().text));
    }
    TokenLines tokens(reader);
    for (; !reader.atEnd(); reader.advance()) {
        if (tokens.read(reader.current())) continue;
        if (tokens.cells() > language::kCommandCells) {
            reader.error(reader.current().number, "the command holds " + std::to_string(tokens.cells()) +
                                                      " cells: AGT takes at most " +
                                                      std::to_string(language::kCommandCells));
        }
        reader.advance();
        return reader.readTrailingLines(kEnd);
    }
    reader.error(reader.lastLine(), "the command is not closed with END_COMMAND: the file ends first");
}

}  // namespace gather

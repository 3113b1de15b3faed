/*
 * Judges the order of a command's entries one at a time. `bodyEntry` reduces a token or an opcode
 * to its kind, `check` gives the verdict on it without changing anything, and `add` records it
 * whatever that verdict was. The state is just the last kind and the first stopping token, so each
 * entry has to be added before the next is checked.
 */
#include "language/command_body.hpp"

#include <string>

namespace language {
namespace {

using Kind = BodyEntry::Kind;

Verdict error(std::string message) {
    return {.severity = Severity::Error, .message = std::move(message)};
}

Verdict warning(std::string message) {
    return {.severity = Severity::Warning, .message = std::move(message)};
}

bool runs(Kind kind) {
    return kind == Kind::Action || kind == Kind::DoneWithTurn;
}

}  // namespace

BodyEntry bodyEntry(const Token& token) {
    if (token.joins) return {.kind = Kind::Or};
    return {.kind = token.condition ? Kind::Condition : Kind::Action, .token = &token};
}

BodyEntry bodyEntry(const Opcode& opcode) {
    // The code decides before the kind, so these three never count as a plain condition or action.
    if (opcode.code == kNotCode) return {.kind = Kind::Not};
    if (opcode.code == kOrCode) return {.kind = Kind::Or};
    if (opcode.code == kDoneWithTurnCode) return {.kind = Kind::DoneWithTurn};
    return {.kind = opcode.kind == OpcodeKind::Condition ? Kind::Condition : Kind::Action};
}

Verdict CommandBody::check(const BodyEntry& next) const {
    const bool afterNot = last_ == Kind::Not;
    const bool afterOr = last_ == Kind::Or;
    if (runs(next.kind) && afterNot) {
        return error("NOT applied to action token: NOT can reverse only a condition");
    }
    if (runs(next.kind) && afterOr) {
        return error("OR applied to action token: OR joins two conditions, and an action follows it");
    }
    if (next.kind == Kind::Or && (afterOr || afterNot)) {
        return error(std::string("Spurious OR found: OR straight after ") + (afterOr ? "OR" : "NOT"));
    }
    // Errors were dealt with above, so they are reported even past a stopping token. DoneWithTurn
    // is exempt from the unreachable warning; past such a token a double NOT gets only that
    // warning.
    if (next.kind == Kind::DoneWithTurn || stoppedBy_ == nullptr) {
        if (next.kind == Kind::Not && afterNot) return warning("Double NOT found: NOT straight after NOT");
        if (next.kind == Kind::Or && (!last_ || runs(*last_))) {
            return warning(std::string("OR follows action token: OR joins two conditions, and ") +
                           (last_ ? "an action" : "nothing") + " comes before it");
        }
        return {};
    }
    return warning("Metacommand token never reached: nothing after " + std::string(stoppedBy_->name) +
                   " runs");
}

void CommandBody::add(const BodyEntry& entry) {
    last_ = entry.kind;
    // The first stopping token stays, so the warning names the one that really ends the command.
    if (stoppedBy_ == nullptr && entry.token != nullptr && entry.token->stops) stoppedBy_ = entry.token;
}

Verdict CommandBody::checkEnd() const {
    if (last_ != Kind::Not && last_ != Kind::Or) return {};
    return error(std::string("NOT not followed by conditional token: the command ends with ") +
                 (last_ == Kind::Not ? "NOT" : "OR") + " waiting for its condition");
}

}  // namespace language

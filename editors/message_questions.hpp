#pragma once

#include "kit/dialogue.hpp"

// The message editor's question of the message's number, which gather names where the number written is
// wrong.
namespace editors::message_questions {

inline constexpr kit::Prompt kNumberPrompt{" What is the message number? (1-199)"};

}  // namespace editors::message_questions

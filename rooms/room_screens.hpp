#pragma once

#include "kit/dialogue.hpp"

// What the room editor's screens share: the panel of its answer questions, the panel of its notices,
// and the "." prompt of its questions.

namespace rooms {

/// The panel of the questions answered by a line or a key, and its text area.
inline constexpr kit::Panel kQuestionPanel{.area = {9, 7, 69, 14}, .background = kit::roles::kBluePanel};
inline constexpr kit::Rect kQuestionArea{10, 8, 68, 13};

/// The panel of the notices, drawn over its shadow or, for some notices, without one; its text area.
inline constexpr kit::Panel kNoticePanel{.area = {9, 7, 69, 14}, .background = kit::roles::kRedPanel};
inline constexpr kit::Panel kFlatNoticePanel{
    .area = {9, 7, 69, 14}, .background = kit::roles::kRedPanel, .shadow = false};
inline constexpr kit::Rect kNoticeArea{10, 8, 68, 13};

/// A question line, an empty line and the answer typed after a "."; and the same after an empty line.
inline constexpr kit::Framing kDotPrompt{.blankLinesBefore = 0, .blankLineAfter = true, .mark = "."};
inline constexpr kit::Framing kDotPromptAfterBlank{
    .blankLinesBefore = 1, .blankLineAfter = true, .mark = "."};

}  // namespace rooms

#pragma once

#include <functional>

// A file server refuses some steps for a moment while another computer has the file open: a rename
// over it or its deletion. Such a step is tried again, with short pauses, for up to kRetryMs.
namespace BriefRefusal {
constexpr int kRetryMs = 2000;
constexpr int kPauseMs = 20;

// Tries `step` until it returns true or kRetryMs have passed; whether it succeeded.
bool retried(const std::function<bool()> &step);
} // namespace BriefRefusal

#pragma once

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

// A fuzz target's entry: reads one input of any bytes with one reader of outside input and
// returns 0. A crash, a hang, a sanitizer report or a failed fuzzCheck is a finding.
using FuzzEntry = int (*)(const std::uint8_t *data, std::size_t size);

struct FuzzTarget {
    const char *name; // names the fuzzing executable fuzz_<name> and the corpus folder corpus/<name>
    FuzzEntry entry;
};

// Every target, each reader of outside input once.
const QList<FuzzTarget> &fuzzTargets();

// The input as bytes, without a copy: valid only while the entry runs.
QByteArray fuzzInput(const std::uint8_t *data, std::size_t size);

// Stops the process with `what` when a property that every input must keep does not hold.
void fuzzCheck(bool holds, const char *what);

#pragma once

#include <QString>

// Starts another program in its own window, detached from this one.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // False when the program could not be started (missing, not a program, refused).
    virtual bool start(const QString &program) = 0;
};

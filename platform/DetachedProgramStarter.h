#pragma once

#include "platform/ProgramStarter.h"

/* Implements ProgramStarter with processes that keep running after this one ends. */
class DetachedProgramStarter : public ProgramStarter {
public:
    bool start(const QString &program) override;
};

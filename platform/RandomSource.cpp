/*
 * Seeds the generator with the low 32 bits of the clock's milliseconds.
 */
#include "platform/RandomSource.h"

#include <QDateTime>

void ClockSeededRandom::seedFromClock() {
    m_generator.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}

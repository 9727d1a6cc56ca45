#pragma once

#include <QRandomGenerator>

// Uniform numbers in [0, 1). The program reseeds from the clock before each draw of a test's
// order; tests give a source with a fixed seed.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    virtual double next() = 0;
};

class ClockSeededRandom : public RandomSource {
public:
    void seedFromClock() override;
    double next() override { return m_generator.generateDouble(); }

private:
    QRandomGenerator m_generator;
};

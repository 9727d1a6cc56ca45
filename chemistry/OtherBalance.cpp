#include "chemistry/OtherBalance.h"

#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

using Row = std::vector<long long>;

// a * b, or nothing when it would not fit: huge counts are refused rather than wrapped.
std::optional<long long> times(long long a, long long b) {
    if (a != 0 && std::llabs(b) > LLONG_MAX / std::llabs(a))
        return std::nullopt;
    return a * b;
}

// a * x - b * y, checked like times().
std::optional<long long> cross(long long a, long long x, long long b, long long y) {
    const std::optional<long long> first = times(a, x);
    const std::optional<long long> second = times(b, y);
    if (!first || !second || (*second < 0 && *first > LLONG_MAX + *second) ||
        (*second > 0 && *first < LLONG_MIN + *second))
        return std::nullopt;
    return *first - *second;
}

void divideByCommonFactor(Row &row) {
    long long divisor = 0;
    for (long long value : row)
        divisor = std::gcd(divisor, value);
    if (divisor > 1)
        for (long long &value : row)
            value /= divisor;
}

// One row per element and one for the charge; one column per used slot, the products' negated, so
// that a balance is a column weighting that makes every row add up to zero.
std::vector<Row> balanceRows(const std::vector<SlotFormula> &formulas) {
    EquationTally::Coefficients ones{};
    for (const SlotFormula &used : formulas)
        ones[static_cast<std::size_t>(used.slot)] = 1;
    const EquationTally tally(formulas, ones);
    std::vector<Row> rows;
    for (const SideCounts &counts : tally.elements()) {
        const QString &element = counts.element;
        Row row;
        for (const SlotFormula &used : formulas) {
            const auto found = used.formula.atoms().find(element);
            const long long count = found == used.formula.atoms().end() ? 0 : found->second;
            row.push_back(used.onLeft() ? count : -count);
        }
        rows.push_back(row);
    }
    Row charge;
    for (const SlotFormula &used : formulas)
        charge.push_back(used.onLeft() ? used.formula.charge() : -used.formula.charge());
    rows.push_back(charge);
    return rows;
}

// Reduces the rows in place so that every pivot column is zero outside its own row; returns the
// pivot column of each remaining row, or nothing when the numbers grow past what fits.
std::optional<std::vector<std::size_t>> reduce(std::vector<Row> &rows, std::size_t columns) {
    std::vector<std::size_t> pivots;
    std::size_t next = 0;
    for (std::size_t column = 0; column < columns && next < rows.size(); ++column) {
        std::size_t found = next;
        while (found < rows.size() && rows[found][column] == 0)
            ++found;
        if (found == rows.size())
            continue;
        std::swap(rows[next], rows[found]);
        for (std::size_t other = 0; other < rows.size(); ++other) {
            if (other == next || rows[other][column] == 0)
                continue;
            const long long pivot = rows[next][column];
            const long long factor = rows[other][column];
            for (std::size_t c = 0; c < columns; ++c) {
                const std::optional<long long> value = cross(pivot, rows[other][c], factor, rows[next][c]);
                if (!value)
                    return std::nullopt;
                rows[other][c] = *value;
            }
            divideByCommonFactor(rows[other]);
        }
        pivots.push_back(column);
        ++next;
    }
    return pivots;
}

// A whole-number balance for each column that is not a pivot: that column set, the others free
// columns zero, the pivot columns following from their rows.
std::optional<std::vector<Row>> independentBalances(const std::vector<Row> &rows,
                                                    const std::vector<std::size_t> &pivots,
                                                    std::size_t columns) {
    std::vector<Row> balances;
    for (std::size_t free = 0; free < columns; ++free) {
        if (std::find(pivots.begin(), pivots.end(), free) != pivots.end())
            continue;
        long long scale = 1;
        for (std::size_t r = 0; r < pivots.size(); ++r) {
            const long long pivot = std::llabs(rows[r][pivots[r]]);
            const std::optional<long long> product = times(scale / std::gcd(scale, pivot), pivot);
            if (!product)
                return std::nullopt;
            scale = *product;
        }
        Row balance(columns, 0);
        balance[free] = scale;
        for (std::size_t r = 0; r < pivots.size(); ++r) {
            const std::optional<long long> value = times(-rows[r][free], scale / rows[r][pivots[r]]);
            if (!value)
                return std::nullopt;
            balance[pivots[r]] = *value;
        }
        divideByCommonFactor(balance);
        balances.push_back(balance);
    }
    return balances;
}

// m * stored + step for the smallest m that makes every column positive, in lowest terms; nothing
// when the numbers do not fit or the sum points the way stored does. Every column of stored is at
// least 1.
std::optional<Row> positiveAlong(const Row &stored, const Row &step) {
    long long multiple = 1;
    for (std::size_t c = 0; c < stored.size(); ++c)
        if (step[c] <= 0)
            multiple = std::max(multiple, (-step[c]) / stored[c] + 1);
    Row sum(stored.size());
    for (std::size_t c = 0; c < stored.size(); ++c) {
        const std::optional<long long> scaled = times(multiple, stored[c]);
        if (!scaled || *scaled > LLONG_MAX - std::llabs(step[c]))
            return std::nullopt;
        sum[c] = *scaled + step[c];
    }
    divideByCommonFactor(sum);
    if (sum == stored)
        return std::nullopt;
    return sum;
}

long long total(const Row &row) {
    return std::accumulate(row.begin(), row.end(), 0LL);
}

} // namespace

std::optional<EquationTally::Coefficients> OtherBalance(const EquationRecord &equation) {
    const Result<std::vector<SlotFormula>> formulas = ReadUsedFormulas(equation);
    if (!formulas.ok() || formulas.value().empty())
        return std::nullopt;
    const std::size_t columns = formulas.value().size();

    EquationTally::Coefficients whole{};
    Row stored;
    for (const SlotFormula &used : formulas.value()) {
        const double coefficient = equation.coefficient[static_cast<std::size_t>(used.slot)];
        if (coefficient != std::floor(coefficient) || coefficient > EquationTally::kLargestCoefficient)
            return std::nullopt;
        whole[static_cast<std::size_t>(used.slot)] = static_cast<long long>(coefficient);
        stored.push_back(static_cast<long long>(coefficient));
    }
    if (!EquationTally(formulas.value(), whole).balanced())
        return std::nullopt;
    divideByCommonFactor(stored);

    std::vector<Row> rows = balanceRows(formulas.value());
    const std::optional<std::vector<std::size_t>> pivots = reduce(rows, columns);
    if (!pivots || columns - pivots->size() < 2)
        return std::nullopt;
    const std::optional<std::vector<Row>> balances = independentBalances(rows, *pivots, columns);
    if (!balances)
        return std::nullopt;

    std::optional<Row> smallest;
    for (const Row &balance : *balances) {
        for (long long sign : {1LL, -1LL}) {
            Row step = balance;
            for (long long &value : step)
                value *= sign;
            const std::optional<Row> other = positiveAlong(stored, step);
            if (other && (!smallest || total(*other) < total(*smallest)))
                smallest = other;
        }
    }
    if (!smallest)
        return std::nullopt;
    EquationTally::Coefficients other{};
    for (std::size_t column = 0; column < columns; ++column)
        other[static_cast<std::size_t>(formulas.value()[column].slot)] = (*smallest)[column];
    return other;
}

std::optional<EquationTally::Coefficients> OnlyBalance(const std::vector<SlotFormula> &formulas) {
    const std::size_t columns = formulas.size();
    std::vector<Row> rows = balanceRows(formulas);
    const std::optional<std::vector<std::size_t>> pivots = reduce(rows, columns);
    if (columns == 0 || !pivots || columns - pivots->size() != 1)
        return std::nullopt;
    const std::optional<std::vector<Row>> balances = independentBalances(rows, *pivots, columns);
    if (!balances)
        return std::nullopt;
    Row balance = balances->front();
    if (balance.front() < 0)
        for (long long &value : balance)
            value = -value;
    EquationTally::Coefficients only{};
    for (std::size_t column = 0; column < columns; ++column) {
        if (balance[column] < 1 || balance[column] > EquationTally::kLargestCoefficient)
            return std::nullopt;
        only[static_cast<std::size_t>(formulas[column].slot)] = balance[column];
    }
    return only;
}

QString BalanceText(const EquationRecord &equation, const EquationTally::Coefficients &coefficients) {
    QStringList sides[2];
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot)
        if (equation.used(slot))
            sides[slot < 3 ? 0 : 1] << QString::number(coefficients[static_cast<std::size_t>(slot)]);
    return sides[0].join(QStringLiteral(" + ")) + QStringLiteral(" -> ") +
           sides[1].join(QStringLiteral(" + "));
}

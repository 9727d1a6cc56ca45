#pragma once

#include <QString>

#include <optional>
#include <utility>

// The outcome of an operation on the library: a value, or a message that says what went wrong
// and what to do, ready to be shown to the user as it stands.
template <typename T> class Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    static Result failure(QString message) { return Result(std::nullopt, std::move(message)); }

    bool ok() const { return m_value.has_value(); }
    const T &value() const { return *m_value; }
    const QString &error() const { return m_error; }

private:
    Result(std::nullopt_t, QString message) : m_error(std::move(message)) {}
    std::optional<T> m_value;
    QString m_error;
};

// The outcome of an operation that yields nothing but success or a message.
class Status {
public:
    static Status success() { return Status(); }
    static Status failure(QString message) { return Status(std::move(message)); }
    template <typename T> static Status of(const Result<T> &result) {
        return result.ok() ? success() : failure(result.error());
    }

    bool ok() const { return m_error.isEmpty(); }
    const QString &error() const { return m_error; }

private:
    Status() = default;
    explicit Status(QString message) : m_error(std::move(message)) {}
    QString m_error;
};

// What every value that a rule reads tells besides its content: whether its field exists and whether it is open.
// Values are plain objects that are copied freely.
#pragma once

namespace vestrarules_54_0 {

class QUOValue {
public:
    virtual ~QUOValue() = default;

    /// The occurrence behind the value cannot be resolved, or was rejected.
    virtual bool isNotExistent() const = 0;
    /// The true value is open, because a field behind it is empty.
    virtual bool isUndetermined() const = 0;
    virtual bool hasValue() const = 0;

protected:
    QUOValue() = default;
    QUOValue(const QUOValue&) = default;
    QUOValue& operator=(const QUOValue&) = default;
};

/// The base of strings, dates and date ranges, which keep both facts as they were given.
class FlaggedValue : public QUOValue {
public:
    bool isNotExistent() const final { return notExistent_; }
    bool isUndetermined() const final { return undetermined_; }

protected:
    FlaggedValue(bool undetermined, bool notExistent) : undetermined_(undetermined), notExistent_(notExistent) {}

private:
    bool undetermined_;
    bool notExistent_;
};

}  // namespace vestrarules_54_0

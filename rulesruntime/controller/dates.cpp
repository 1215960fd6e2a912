// Reading, building and taking apart dates.

#include <algorithm>
#include <initializer_list>

#include "rulesruntime/formal/date_pattern.h"
#include "rulesruntime/formal/date_time.h"
#include "rulesruntime/formal/format_definition.h"
#include "rulesruntime/formal/partial_date.h"
#include "rulesruntime/meta/meta_data_validierung.h"
#include "rulesruntime/runtime_controller.h"
#include "rulesruntime/values/date_operations.h"

namespace vestrarules_54_0 {
namespace {

using boost::posix_time::ptime;

/// A date made of other values exists if they all do, and is undetermined if one of them is.
QUODate madeOf(const ptime& value, std::initializer_list<const QUOValue*> parts) {
    // Not existent is asked first and so wins over undetermined. The caller has already worked out
    // the value by then, even from parts that do not exist; in that case it is thrown away. An
    // undetermined date keeps the value but is marked.
    if (std::ranges::any_of(parts, &QUOValue::isNotExistent)) {
        return QUODate::notExistentDate;
    }
    return QUODate(value, std::ranges::any_of(parts, &QUOValue::isUndetermined));
}

}  // namespace

QUODate RuntimeController::dateOf(const Reading& reading) const {
    const IFormatDefinition* format = reading.element.format;
    // A field that is no date field has no date, whatever its state; the access to the parsed
    // entry below also relies on this check.
    if (format == nullptr || format->getFieldTypeCode() != FormatTyp::Datum) {
        return QUODate::noDate;
    }
    if (!isGiven(reading)) {
        return reading.occurrence.isRejected ? QUODate::notExistentDate : QUODate::undeterminedDate;
    }
    // Reached only for given readings of a date format, which is what std::get and the use of
    // entry depend on. A given text that could not be parsed into a date holds an empty optional
    // and counts as not existent.
    const auto& date = std::get<FeldWertEintrag::Date>(reading.occurrence.entry->parsed());
    return date ? QUODate(*date) : QUODate::notExistentDate;
}

QUODate RuntimeController::getVZStartDate() const {
    // A ptime made from a date alone stands at midnight, so the period starts at 00:00:00 on that
    // day.
    return QUODate(ptime(meta_.getErsterJanuar()));
}

// The six methods for the parts of a date differ only in the unit they ask for; datePart() also
// decides what a date without a value yields.
QUORationalNumber RuntimeController::getYear(const QUODate& date) {
    return datePart(date, DatePartCode::Years);
}

QUORationalNumber RuntimeController::getMonth(const QUODate& date) {
    return datePart(date, DatePartCode::Months);
}

QUORationalNumber RuntimeController::getDay(const QUODate& date) {
    return datePart(date, DatePartCode::Days);
}

QUORationalNumber RuntimeController::getHour(const QUODate& date) {
    return datePart(date, DatePartCode::Hours);
}

QUORationalNumber RuntimeController::getMinute(const QUODate& date) {
    return datePart(date, DatePartCode::Minutes);
}

QUORationalNumber RuntimeController::getSecond(const QUODate& date) {
    return datePart(date, DatePartCode::Seconds);
}

QUORationalNumber RuntimeController::getQuarter(const QUODate& date) {
    const Number month = getMonth(date);
    // Integer division groups the months by three: 1 gives 3 / 3 = 1, 3 gives 5 / 3 = 1, 4 gives 6
    // / 3 = 2 and 12 gives 14 / 3 = 4. The marks of the month are carried over unchanged.
    return Number((month.getInt() + 2) / 3, month.isNotExistent(), month.mayBeGreater(), month.mayBeSmaller());
}

QUODate RuntimeController::dateOnly(const QUODate& date) {
    // The clock is set back to midnight. A date without a value is returned as it is, marks
    // included, because there is no day to take from it.
    return date.hasValue() ? QUODate(ptime(date.getValue().date()), date.isUndetermined(), date.isNotExistent()) : date;
}

QUODate RuntimeController::timeOnly(const QUODate& date) {
    if (!date.hasValue()) {
        return date;
    }
    // Built anew from hour, minute and second, so that two times compare equal whatever day they
    // came from.
    const ptime time = makeTime(getHour(date).getInt(), getMinute(date).getInt(), getSecond(date).getInt());
    return QUODate(time, date.isUndetermined(), date.isNotExistent());
}

QUODate RuntimeController::dateWithTime(const QUODate& date, const QUODate& time) {
    // If either half is undetermined the whole is, and a half that does not exist leaves no date
    // at all.
    return madeOf(combineDateTime(date.getValue(), time.getValue()), {&date, &time});
}

QUODate RuntimeController::addYears(const QUODate& date, const Number& count) {
    return addToDate(date, count, DatePartCode::Years);
}

QUODate RuntimeController::addMonths(const QUODate& date, const Number& count) {
    return addToDate(date, count, DatePartCode::Months);
}

QUODate RuntimeController::addDays(const QUODate& date, const Number& count) {
    return addToDate(date, count, DatePartCode::Days);
}

QUODate RuntimeController::addHours(const QUODate& date, const Number& count) {
    return addToDate(date, count, DatePartCode::Hours);
}

QUODate RuntimeController::addMinutes(const QUODate& date, const Number& count) {
    return addToDate(date, count, DatePartCode::Minutes);
}

QUODate RuntimeController::addSeconds(const QUODate& date, const Number& count) {
    return addToDate(date, count, DatePartCode::Seconds);
}

// The order of the two dates is handed on as it is, here and in the other differences, so
// exchanging them is not neutral for the callers.
QUORationalNumber RuntimeController::differenceInYears(const QUODate& first, const QUODate& second) {
    return dateDifference(first, second, DatePartCode::Years);
}

QUORationalNumber RuntimeController::differenceInMonths(const QUODate& first, const QUODate& second) {
    return dateDifference(first, second, DatePartCode::Months);
}

QUORationalNumber RuntimeController::differenceInDays(const QUODate& first, const QUODate& second) {
    return dateDifference(first, second, DatePartCode::Days);
}

QUORationalNumber RuntimeController::differenceInHours(const QUODate& first, const QUODate& second) {
    return dateDifference(first, second, DatePartCode::Hours);
}

QUORationalNumber RuntimeController::differenceInMinutes(const QUODate& first, const QUODate& second) {
    return dateDifference(first, second, DatePartCode::Minutes);
}

QUORationalNumber RuntimeController::differenceInSeconds(const QUODate& first, const QUODate& second) {
    return dateDifference(first, second, DatePartCode::Seconds);
}

QUODate RuntimeController::dateFromNumbers(const Number& day, const Number& month, const Number& year) {
    // An undetermined part still goes into the date as its plain number; the result is then marked
    // as undetermined but keeps that value.
    return madeOf(makeDate(day.getInt(), month.getInt(), year.getInt()), {&day, &month, &year});
}

QUODate RuntimeController::dateFromNumbersWithCentury(const Number& day, const Number& month, const Number& century,
                                                      const Number& yearInCentury) {
    // Century 20 and year 24 give 20 * 100 + 24 = 2024. Only the bare numbers are used, so the
    // marks of both parts get lost here and are brought back by madeOf() below.
    const Number year = Number(century.getInt()) * Number(100) + Number(yearInCentury.getInt());
    // A year of 0 within the century is valid, 20 and 0 being 2000, so there the mark is tested
    // and not the number. A century of 0 counts as unknown.
    const bool isKnown = century.getInt() != 0 && !yearInCentury.isUndetermined();
    return madeOf(isKnown ? makeDate(day.getInt(), month.getInt(), year.getInt()) : makeNotADateTime(),
                  {&day, &month, &century, &yearInCentury});
}

QUODate RuntimeController::timeFromNumbers(const Number& hour, const Number& minute, const Number& second) {
    const QUODate time = madeOf(makeTime(hour.getInt(), minute.getInt(), second.getInt()), {&hour, &minute, &second});
    // Unlike dateFromNumbers(), this drops the value of an undetermined time, so no half-known
    // clock time is passed on.
    return time.isUndetermined() ? QUODate::undeterminedDate : time;
}

QUODate RuntimeController::dateFromText(std::string_view text, std::string_view pattern) const {
    // Empty text means that there is no date and does not reach the parser.
    return text.empty() ? QUODate::noDate : QUODate(parseDatum({text, pattern}, meta_.getSteuerjahr()));
}

// Reads the text of the field by the given pattern instead of the field's own format, and fills up
// a partly known date towards the start or the end of its span.
QUODate RuntimeController::dateOfFieldWithPattern(const RtInternalIdentifier& identifier, bool asStart,
                                                  std::string_view pattern) const {
    const QUOString text = getString(identifier);
    if (text.isMissing()) {
        // No date can be read, but the reason is kept: madeOf() takes over whether the text is
        // undetermined or does not exist.
        return madeOf(makeNotADateTime(), {&text});
    }
    DatumMitMuster date(text.getText(), pattern);
    // Has to be asked before the date is completed, as the completion works on the same object.
    if (isJahrOffen(date)) {
        return QUODate::notExistentDate;
    }
    // Changes date in place; the parser below needs the completed text.
    ergaenzeTeilbekanntesDatum(date, getBereichsgrenze(asStart));
    return QUODate(parseDatumText(date));
}

}  // namespace vestrarules_54_0

// Fixed-format parsing by hand: no locale can change what a stored date means.
#include "frame/rules/DateTimeText.h"

#include <cstdio>
#include <vector>

namespace frame {

namespace {

// Reads dates in two layouts into LocalDateTime and writes them back as text. The small readers
// share a cursor `i` that moves past what they accept, so each layout is a chain of calls that
// stops at the first mismatch. They check only the shape; ParseDateTime picks the layout by
// looking for a slash and then lets IsValid reject impossible values such as February 30.
bool Leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// `m` must be 1 to 12, as it indexes the table; IsValid tests the month before calling.
int DaysIn(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && Leap(y) ? 29 : kDays[m - 1];
}

// Reads 1..maxDigits decimal digits at `i`.
bool Number(std::string_view s, std::size_t& i, int maxDigits, int& out) {
    // The digit limit also keeps `n` from overflowing. "123" read with a limit of 2 gives 12 and
    // leaves the 3, which the next separator check then refuses.
    int n = 0, digits = 0;
    while (i < s.size() && digits < maxDigits && s[i] >= '0' && s[i] <= '9') {
        n = n * 10 + (s[i] - '0');
        ++i;
        ++digits;
    }
    out = n;
    return digits > 0;
}

// Leaves the cursor in place on a mismatch, so a caller can try another character, as Iso does
// with 'T' and a space.
bool Char(std::string_view s, std::size_t& i, char c) {
    if (i < s.size() && s[i] == c) {
        ++i;
        return true;
    }
    return false;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// "H:mm[:ss]" at i; seconds optional when `secondsOptional`.
bool Time(std::string_view s, std::size_t& i, LocalDateTime& t, bool secondsOptional) {
    if (!Number(s, i, 2, t.hour) || !Char(s, i, ':') || !Number(s, i, 2, t.minute)) return false;
    // Once a second colon is there, digits must follow: "7:05:" fails even where seconds are
    // optional.
    if (Char(s, i, ':')) return Number(s, i, 2, t.second);
    t.second = 0;
    return secondsOptional;
}

std::optional<LocalDateTime> Iso(std::string_view s) {
    LocalDateTime t;
    std::size_t i = 0;
    if (!Number(s, i, 4, t.year) || !Char(s, i, '-') || !Number(s, i, 2, t.month) || !Char(s, i, '-') ||
        !Number(s, i, 2, t.day))
        return std::nullopt;
    if (i == s.size()) return t;  // a date alone: midnight
    if (!Char(s, i, 'T') && !Char(s, i, ' ')) return std::nullopt;
    // The whole text must be used up, so a trailing "Z", offset or fraction of a second is
    // refused.
    if (!Time(s, i, t, true) || i != s.size()) return std::nullopt;
    return t;
}

std::optional<LocalDateTime> Stored(std::string_view s) {
    LocalDateTime t;
    std::size_t i = 0;
    if (!Number(s, i, 2, t.month) || !Char(s, i, '/') || !Number(s, i, 2, t.day) || !Char(s, i, '/') ||
        !Number(s, i, 4, t.year) || !Char(s, i, ' ') || !Time(s, i, t, false))
        return std::nullopt;
    // Nothing after the time means a 24-hour clock, the form FormatStored writes.
    if (i == s.size()) return t;
    // A 12-hour clock: 12 AM is midnight, 12 PM noon.
    std::string_view rest = Trim(s.substr(i));
    // Tested before the conversion, since the modulo would turn "13:00:00 PM" into a valid hour. 1
    // PM gives 1 % 12 + 12 = 13.
    if (t.hour < 1 || t.hour > 12) return std::nullopt;
    if (rest == "AM")
        t.hour %= 12;
    else if (rest == "PM")
        t.hour = t.hour % 12 + 12;
    else
        return std::nullopt;
    return t;
}

}  // namespace

// The month test must stay ahead of DaysIn, which relies on it.
bool IsValid(const LocalDateTime& t) {
    return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
           t.day <= DaysIn(t.year, t.month) && t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 &&
           t.second >= 0 && t.second < 60;
}

// Month first, 24-hour and without a suffix, so ParseDateTime reads a valid value back unchanged.
std::string FormatStored(const LocalDateTime& t) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", t.month, t.day, t.year, t.hour, t.minute,
                  t.second);
    return buf;
}

// Has no slash, so ParseDateTime sends it to Iso.
std::string FormatIso(const LocalDateTime& t) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

std::optional<LocalDateTime> ParseDateTime(std::string_view text) {
    std::string_view s = Trim(text);
    std::optional<LocalDateTime> t = s.find('/') != std::string_view::npos ? Stored(s) : Iso(s);
    if (!t || !IsValid(*t)) return std::nullopt;
    return t;
}

}  // namespace frame

// Local calendar date and time of day, and the text form the daily reward stores them in.
//
// The stored form is the platform's default date-time text, "MM/dd/yyyy HH:mm:ss" (e.g.
// "01/31/2027 10:00:00"). Reading also takes the US form with a 12-hour clock ("1/31/2027 10:00:00
// AM") that older stores hold, and "yyyy-MM-ddTHH:mm[:ss]", the form scripts set the clock with.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace frame {

struct LocalDateTime {
    int year = 2000, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;

    bool operator==(const LocalDateTime&) const = default;
};

// True when the fields name a real date and time (29 February only in leap years).
bool IsValid(const LocalDateTime& t);
std::string FormatStored(const LocalDateTime& t);
// Any of the forms above; nullopt for anything else, or for a date that does not exist.
std::optional<LocalDateTime> ParseDateTime(std::string_view text);
// "yyyy-MM-ddTHH:mm:ss", for answers and logs.
std::string FormatIso(const LocalDateTime& t);

}  // namespace frame

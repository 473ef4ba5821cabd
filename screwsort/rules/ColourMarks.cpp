// Names of the colour-mark symbols.
#include "screwsort/rules/ColourMarks.h"

namespace screwsort {

// Gives each mark symbol a fixed text name through a switch with one case per enumerator.
std::string_view ToString(MarkSymbol s) {
    switch (s) {
        case MarkSymbol::Circle:
            return "Circle";
        case MarkSymbol::Triangle:
            return "Triangle";
        case MarkSymbol::Square:
            return "Square";
        case MarkSymbol::Diamond:
            return "Diamond";
        case MarkSymbol::Star:
            return "Star";
        case MarkSymbol::Plus:
            return "Plus";
        case MarkSymbol::Ring:
            return "Ring";
        case MarkSymbol::Heart:
            return "Heart";
        case MarkSymbol::Cross:
            return "Cross";
        case MarkSymbol::Moon:
            return "Moon";
        case MarkSymbol::Arrow:
            return "Arrow";
        case MarkSymbol::Hexagon:
            return "Hexagon";
    }
    // Reached only by a value cast from outside the enumeration. It gets the ring, the same
    // fallback ColourMark uses for an unknown colour.
    return "Ring";
}

}  // namespace screwsort

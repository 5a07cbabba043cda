/*
 * Turns a text of KEY=VALUE words into a checked RunRequest, or into the reason for refusing it.
 * The words are first gathered in one map; the readers for plant, control, investigation and
 * describing then take their keys out of it, and a key still there at the end is refused as
 * unknown. The order of the readers matters: the limits of x0 and y0 come from X and Y, and
 * describing is judged by the control and relay already read. The first failure ends the reading.
 */
#include "phaseplane/shell/run_command_request.h"

#include "phaseplane/theory/describing_function.h"

#include "platform/text/cp866.h"
#include "platform/text/number_reading.h"

#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace phaseplane {
namespace {

using platform::Outcome;

// The largest number of points the hand-line editor lets one mark.

Outcome refusal(const std::string& utf8) { return Outcome::failure(platform::utf8ToCp866(utf8)); }

// Twelve significant digits keep a limit that comes from the given X or Y whole: 123.4567 would
// appear as 123.457 with the stream's default of six.
std::string numberText(double value) {
    std::ostringstream text;
    text.precision(12);
    text << value;
    return text.str();
}

// Keeps empty parts: "1,-2;" gives "1,-2" and "", because start may equal the size for one last
// pass. A stray separator therefore reaches the caller as an empty part and is refused there. The
// parts are views, so the text must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Unlike split, a run of blanks counts as one separator, so no empty word comes out and a blank
// text gives an empty list. The words are views into the text.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t i = 0;
    while ((i = text.find_first_not_of(" \t\n", i)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(" \t\n", i), text.size());
        found.push_back(text.substr(i, end - i));
        i = end;
    }
    return found;
}

// The finite check follows the conversion to double, so a number that becomes infinite there is
// refused like one that cannot be read.
std::optional<double> number(std::string_view text) {
    const platform::NumberReading reading = platform::readNumber(text);
    if (!reading.ok || !std::isfinite(double(reading.value))) return std::nullopt;
    return double(reading.value);
}

// The values given, by key, taken out one by one; what is left at the end is unknown.
class Values {
public:
    // std::less<> lets find and count take a string_view without building a string for each
    // lookup.
    std::map<std::string, std::string, std::less<>> byKey;

    bool has(std::string_view key) const { return byKey.count(key) != 0; }

    // The number of the key within [low, high], or the default when the key is missing.
    Outcome take(std::string_view key, double low, double high, double& value) {
        // A missing key is a success that leaves value as it was, so the default is whatever the
        // caller's variable already holds; it is not checked against the limits.
        const auto found = byKey.find(key);
        if (found == byKey.end()) return Outcome::success();
        const std::optional<double> read = number(found->second);
        const std::string given = std::string(key) + "=" + found->second;
        if (!read) return refusal(given + ": не число");
        // Both limits belong to the range.
        if (!(*read >= low && *read <= high)) {
            return refusal(given + ": вне допустимого диапазона " + numberText(low) + " .. " +
                           numberText(high));
        }
        value = *read;
        // Taking the key out marks it as known for the final check in readRunRequest.
        byKey.erase(found);
        return Outcome::success();
    }

    // The range is checked before the conversion, so the double fits an int. With limits 1 and 8,
    // 2.5 passes take and is then refused by the floor comparison.
    Outcome takeWhole(std::string_view key, int low, int high, int& value) {
        double read = value;
        if (Outcome outcome = take(key, low, high, read); !outcome.ok()) return outcome;
        if (read != std::floor(read)) return refusal(std::string(key) + ": нужно целое число");
        value = int(read);
        return Outcome::success();
    }

    // Only tests for presence; the key stays in the map until it is taken.
    Outcome require(std::string_view key, std::string_view what) const {
        if (has(key)) return Outcome::success();
        return refusal("не задано " + std::string(key) + " (" + std::string(what) + ")");
    }

    // Gives a key that does not belong to the chosen control its own reason, before the final
    // check could call it unknown.
    Outcome refuseIfGiven(std::string_view key, std::string_view why) const {
        if (!has(key)) return Outcome::success();
        return refusal(std::string(key) + ": " + std::string(why));
    }
};

// Splits each word at its first '=', so a value may itself contain one, while "=5" is refused for
// its empty key. A repeated key is refused rather than letting the last one win. Keys and values
// are copied, so the map does not depend on the description.
platform::Result<Values> valuesOf(std::string_view description) {
    Values values;
    for (std::string_view word : words(description)) {
        const std::size_t equals = word.find('=');
        if (equals == std::string_view::npos || equals == 0) {
            return refusal("ожидалось КЛЮЧ=ЗНАЧЕНИЕ: \"" + std::string(word) + "\"");
        }
        const std::string key(word.substr(0, equals));
        if (values.has(key)) return refusal("ключ " + key + " задан дважды");
        values.byKey[key] = std::string(word.substr(equals + 1));
    }
    return values;
}

Outcome readPlant(Values& v, PlantModel& plant) {
    int kind = 0;
    if (Outcome o = v.require("plant", "вид объекта 1..8"); !o.ok()) return o;
    if (Outcome o = v.takeWhole("plant", 1, plantKindCount, kind); !o.ok()) return o;
    plant.kind = PlantKind(kind);
    // A constant the kind does not ask is left as a new card has it.
    const int constants = timeConstantCount(plant.kind);
    // Erasing the key here means a T1 given for such a plant is accepted unread, whatever its
    // value, instead of ending up as an unknown key.
    if (constants < 1) v.byKey.erase("T1");
    if (constants < 2) {
        v.byKey.erase("T2");
    } else if (Outcome o = v.require("T2", "вторая постоянная времени"); !o.ok()) {
        return o;
    }
    // All four takes run before the loop looks at the first outcome; the braces evaluate them from
    // left to right, so the first failure reported follows the order T1, T2, tau, K.
    for (Outcome o : {v.take("T1", 1e-5, 100, plant.T1), v.take("T2", 1e-5, 100, plant.T2),
                      v.take("tau", 0, 100, plant.tau), v.take("K", -100000, 100000, plant.K)}) {
        if (!o.ok()) return o;
    }
    return Outcome::success();
}

Outcome readRelay(Values& v, RelayCharacteristic& relay) {
    int kind = 0;
    if (Outcome o = v.require("relay", "вид реле 1.." + std::to_string(relayKindCount)); !o.ok()) {
        return o;
    }
    if (Outcome o = v.takeWhole("relay", 1, relayKindCount, kind); !o.ok()) return o;
    relay.kind = RelayKind(kind);
    // A threshold the kind does not ask is left out.
    const int thresholds = thresholdCount(relay.kind);
    // As with the plant's constants, an unneeded threshold is dropped unread and a needed one must
    // be given.
    if (thresholds < 1) {
        v.byKey.erase("a");
    } else if (Outcome o =
                   v.require("a", (switchesOnLeadLine(relay.kind) ? "постоянная " : "порог ") +
                                      std::string(1, firstThresholdLetter(relay.kind)));
               !o.ok()) {
        return o;
    }
    if (thresholds < 2) {
        v.byKey.erase("b");
    } else if (Outcome o = v.require("b", "порог b"); !o.ok()) {
        return o;
    }
    // As the screen's field takes it.
    if (Outcome o = v.take("a", lowestFirstThreshold(relay.kind), 100, relay.a); !o.ok()) return o;
    // The lower limit is the a just read, so a must be taken first: a=2 with b=1 is refused with
    // the range 2 .. 100. If b was erased above, its default stays unchecked.
    return v.take("b", relay.a, 100, relay.b);
}

Outcome readLine(Values& v, HandLine& line) {
    if (Outcome o = v.require("line", "вершины x1,y1;x2,y2;..."); !o.ok()) return o;
    // A copy, because split returns views and the erase below destroys the string in the map.
    const std::string text = v.byKey.at("line");
    v.byKey.erase("line");
    std::vector<LinePoint> points;
    for (std::string_view vertex : split(text, ';')) {
        const std::vector<std::string_view> xy = split(vertex, ',');
        // A vertex without exactly two parts, such as "1,-2,3" or an empty one, leaves both
        // numbers unset and is refused below.
        const std::optional<double> x = xy.size() == 2 ? number(xy[0]) : std::nullopt;
        const std::optional<double> y = xy.size() == 2 ? number(xy[1]) : std::nullopt;
        if (!x || !y) return refusal("line: вершина \"" + std::string(vertex) + "\" не x,y");
        if (!(*x > 0 && *x <= 200 && *y >= -200 && *y <= 0)) {
            return refusal("line: вершина " + std::string(vertex) +
                           " не в четвертой четверти (0 < x <= 200, -200 <= y <= 0)");
        }
        points.push_back({*x, *y});
    }
    if (points.size() > std::size_t(maxHandLinePoints)) return refusal("line: больше 100 вершин");
    std::optional<HandLine> built = handLineThrough(points);
    if (!built) return refusal("line: у двух вершин одинаковое x");
    line = std::move(*built);
    return Outcome::success();
}

Outcome readControl(Values& v, RunRequest& request) {
    if (Outcome o = v.require("control", "relay, optimal или line"); !o.ok()) return o;
    const std::string control = v.byKey.at("control");
    v.byKey.erase("control");
    const char* const notHere = "задается только при control=relay";
    if (control == "relay") {
        request.control = ControllerType::Relay;
        if (Outcome o = v.refuseIfGiven("line", "задается только при control=line"); !o.ok()) {
            return o;
        }
        return readRelay(v, request.relay);
    }
    // These keys are refused, not dropped as an unused T1 is. The check comes before the name of
    // the control is judged, so an unknown control given with relay=1 is refused for the relay
    // key.
    for (const char* key : {"relay", "a", "b"}) {
        if (Outcome o = v.refuseIfGiven(key, notHere); !o.ok()) return o;
    }
    if (control == "optimal") {
        request.control = ControllerType::OptimalCurve;
        return v.refuseIfGiven("line", "задается только при control=line");
    }
    if (control == "line") {
        request.control = ControllerType::HandLine;
        return readLine(v, request.line);
    }
    return refusal("control=" + control + ": нужно relay, optimal или line");
}

Outcome readInvestigation(Values& v, RunRequest& request) {
    // X and Y are read before the start point because they bound it: with X=5, a given x0=7 is
    // refused with the range -5 .. 5.
    for (Outcome o : {v.take("T", 0.1, 1000, request.T), v.take("X", 0.1, 1000, request.X),
                      v.take("Y", 0.1, 1000, request.Y)}) {
        if (!o.ok()) return o;
    }
    if (Outcome o = v.take("x0", -request.X, request.X, request.x0); !o.ok()) return o;
    return v.take("y0", -request.Y, request.Y, request.y0);
}

// The relay kinds that have a describing function, as "1..6" (or "1,3,5" with gaps).
std::string describedKinds() {
    std::vector<int> kinds;
    for (const RelayKindRow& row : relayKinds) {
        if (hasDescribingFunction(row.kind)) kinds.push_back(int(row.kind));
    }
    if (kinds.empty()) return {};
    // Relies on the rows of relayKinds being in ascending order. Kinds 1 to 6 give 6 - 1 + 1 = 6,
    // equal to their count, so a range is written; 1, 3, 5 give 5 against a count of 3, so they
    // are listed.
    if (kinds.back() - kinds.front() + 1 == int(kinds.size())) {
        return std::to_string(kinds.front()) + ".." + std::to_string(kinds.back());
    }
    std::string list;
    for (int kind : kinds) list += (list.empty() ? "" : ",") + std::to_string(kind);
    return list;
}

// The describing function is one of x alone.
Outcome readDescribing(Values& v, RunRequest& request) {
    int describing = 0;
    if (Outcome o = v.takeWhole("describing", 0, 1, describing); !o.ok()) return o;
    request.describing = describing == 1;
    // A describing=0 is accepted with every control; only 1 depends on the relay.
    if (request.describing &&
        (request.control != ControllerType::Relay || !hasDescribingFunction(request.relay.kind))) {
        return refusal("describing=1: только при control=relay с реле " + describedKinds());
    }
    return Outcome::success();
}

}  // namespace

platform::Result<RunRequest> readRunRequest(std::string_view description) {
    platform::Result<Values> read = valuesOf(description);
    if (!read.ok()) return read.outcome();
    Values& values = read.value();
    RunRequest request;
    if (Outcome o = readPlant(values, request.plant); !o.ok()) return o;
    if (Outcome o = readControl(values, request); !o.ok()) return o;
    if (Outcome o = readInvestigation(values, request); !o.ok()) return o;
    if (Outcome o = readDescribing(values, request); !o.ok()) return o;
    // Checked last, so a bad value of a known key is reported before an unknown key. The map is
    // sorted, so the key named is the first alphabetically, not the first in the text.
    if (!values.byKey.empty()) return refusal("неизвестный ключ " + values.byKey.begin()->first);
    return request;
}

}  // namespace phaseplane

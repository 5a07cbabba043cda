/*
 * Composes the CP866 texts that announce how an approximation ended. approximationMessage picks
 * the text by the verdict's status and leaves a refused series to unusableMessage; a finished run
 * may get the settling warning as further lines. percentText also serves the protocol's settling
 * section, so both show a share in the same form.
 */
#include "firno/shell/approximation_messages.h"

#include "platform/text/cp866_literal.h"
#include "platform/text/number_format.h"

namespace firno {

using namespace platform::literals;

std::string noSourceDataMessage() { return "        Нет исходных данных"_cp866; }

std::string cannotApproximate(int order) {
    // The order is joined to its ending, so 2 gives "2-го порядка".
    return std::string("     Переходная характеристика \r"_cp866) +
           "  не может быть аппроксимированна  \r"_cp866 +
           "    моделью инерционного звена\r"_cp866 + "           " + std::to_string(order) +
           "-го порядка"_cp866;
}

// The share is a fraction of 1: 0.0035 is shown as 0.35 %.
std::string percentText(double share) { return platform::formatFixed(100 * share, 3, 2) + " %"; }

std::string settlingWarning(const SettlingCheck& check) {
    return std::string("  Кривая не установилась: за последние\r"_cp866) +
           "  10 % записи она изменилась на "_cp866 + percentText(check.lastChange) + "\r"_cp866 +
           "  приращения; площади смещены (протокол)"_cp866;
}

namespace {

std::string unusableMessage(const ApproximationVerdict& verdict) {
    switch (verdict.unusable) {
        case UnusableSeries::OutOfRange: return verdict.rangeFault;
        case UnusableSeries::EqualEnds:
            return "Последняя ордината равна первой: кривую нельзя стандартизировать"_cp866;
        case UnusableSeries::SmallRise:
            return "Последняя ордината слишком мало отличается от первой: кривую нельзя стандартизировать"_cp866;
        case UnusableSeries::AreasNotNumbers:
            return "Площади S1, S2, S3 этой кривой не выражаются числами"_cp866;
    }
    // Reached only with a value outside the listed enumerators; without a default label a compiler
    // can report a new enumerator that has no case.
    return verdict.rangeFault;
}

}  // namespace

std::string approximationMessage(const ApproximationVerdict& verdict) {
    switch (verdict.status) {
        case ApproximationStatus::NoData: return noSourceDataMessage();
        case ApproximationStatus::Unusable: return unusableMessage(verdict);
        case ApproximationStatus::Inadmissible: return cannotApproximate(verdict.order);
        case ApproximationStatus::Done: break;
    }
    // The student reads the box, not always the protocol: a record cut before it settled is
    // told where the result is announced.
    std::string message = "          Расчет закончен    "_cp866;
    const SettlingCheck& settling = verdict.settling;
    // A check that is not usable says nothing about settling, so it adds no warning. The CR starts
    // the warning on a new line.
    if (settling.usable && !settling.settled) message += "\r" + settlingWarning(settling);
    return message;
}

}  // namespace firno

/*
 * Reads the styles part twice to learn how each cell format asked for shows a number. The first
 * pass maps each wanted index in cellXfs to the numFmtId of its xf. The second pass collects the
 * formatCode of just those ids from numFmts. Each pass stops when its section closes, and the
 * first also stops once the last wanted index is met; ZahlformatBestimmen then decides each kind
 * from the id and its code.
 */
#include "mappe/zahlformatleser.h"

#include "mappe/sortiertewerte.h"
#include "mappe/xmlleser.h"

#include <algorithm>
#include <limits>
#include <map>

namespace {

using Weiter = XmlHandler::Weiter;

// The number format id of the cell formats the read cells use (sorted, distinct); 0 for one the styles
// do not have. Stops after the last of them.
class ZellformateHandler : public XmlHandler {
public:
    // One entry per wanted index, in the same order. An entry stays 0 when its xf is never
    // reached, or when the xf has no readable numFmtId, because std::max turns XmlZahl's -1 into
    // 0.
    std::vector<std::int64_t> formatIds;

    explicit ZellformateHandler(const std::vector<std::int64_t>& gebraucht)
        : formatIds(gebraucht.size(), 0)
        , gebraucht_(gebraucht) {}

    Weiter token(const QXmlStreamReader& xml) override {
        if (xml.isEndElement()) {
            // tiefe_ counts open elements: 1 is the root, 2 a section such as cellXfs, 3 its
            // entries. The first depth-2 element to close once cellXfs is entered is cellXfs
            // itself.
            if (tiefe_-- == 2 && inZellformaten_)
                return Weiter::Genug;
        } else if (xml.isStartElement() && ++tiefe_ <= 3 && HauptNamensraum(xml.namespaceUri())) {
            if (tiefe_ == 2 && xml.name() == u"cellXfs") {
                inZellformaten_ = true;
            } else if (tiefe_ == 3 && inZellformaten_ && xml.name() == u"xf") {
                // index_ is this xf's position in cellXfs from 0, and naechster_ walks the sorted
                // wanted list alongside it. For example, with {0, 2} wanted, xf 0 fills
                // formatIds[0], xf 1 is passed over, and xf 2 fills formatIds[1] and ends the
                // read.
                if (++index_ == gebraucht_[naechster_]) {
                    formatIds[naechster_++] = std::max<std::int64_t>(
                        0, XmlZahl(xml.attributes().value(QLatin1StringView("numFmtId")),
                                   std::numeric_limits<std::int64_t>::max()));
                    if (naechster_ == gebraucht_.size())
                        return Weiter::Genug;
                }
            }
        }
        return Weiter::Ja;
    }

private:
    const std::vector<std::int64_t>& gebraucht_;
    std::size_t naechster_ = 0;
    std::int64_t index_ = -1;
    int tiefe_ = 0;
    bool inZellformaten_ = false;
};

// The workbook's own format codes for the number format ids asked for (sorted, distinct).
class FormatcodesHandler : public XmlHandler {
public:
    std::map<std::int64_t, QString> codes;

    FormatcodesHandler(const std::vector<std::int64_t>& gebraucht, Textbudget& budget)
        : gebraucht_(gebraucht)
        , budget_(budget) {}

    Weiter token(const QXmlStreamReader& xml) override {
        if (xml.isEndElement()) {
            if (tiefe_-- == 2 && inCodes_)
                return Weiter::Genug;
        } else if (xml.isStartElement() && ++tiefe_ <= 3 && HauptNamensraum(xml.namespaceUri())) {
            if (tiefe_ == 2 && xml.name() == u"numFmts") {
                inCodes_ = true;
            } else if (tiefe_ == 3 && inCodes_ && xml.name() == u"numFmt") {
                const QXmlStreamAttributes& a = xml.attributes();
                const std::int64_t id =
                    XmlZahl(a.value(QLatin1StringView("numFmtId")), std::numeric_limits<std::int64_t>::max());
                // Codes of ids that no wanted cell format uses are skipped before the budget is
                // charged.
                if (!std::binary_search(gebraucht_.begin(), gebraucht_.end(), id))
                    return Weiter::Ja;
                const QStringView code = a.value(QLatin1StringView("formatCode"));
                if (!budget_.nehmen(code.size()))
                    return Weiter::Kaputt;
                codes[id] = MappenText(code.toString());
            }
        }
        return Weiter::Ja;
    }

private:
    const std::vector<std::int64_t>& gebraucht_;
    Textbudget& budget_;
    int tiefe_ = 0;
    bool inCodes_ = false;
};

} // namespace

std::optional<std::vector<Zahlformat>> ZahlformateLesen(const XlsxPaket& paket, const std::string& teil,
                                                        const std::vector<std::int64_t>& zellformate,
                                                        Textbudget& budget) {
    ZellformateHandler formate(zellformate);
    std::vector<std::int64_t> ids;
    // codes holds a reference to ids, which is filled only between the two reads, so their order
    // matters.
    FormatcodesHandler codes(ids, budget);
    // With no styles part, every entry stays 0 with no code, which ZahlformatBestimmen shows as a
    // plain number.
    if (!teil.empty()) {
        if (XmlLesen(paket, teil, formate) == XlsxPaket::Ergebnis::Kaputt)
            return std::nullopt;
        // The second pass looks ids up by binary search, so they must be sorted.
        ids = SortiertEindeutig(formate.formatIds);
        if (XmlLesen(paket, teil, codes) == XlsxPaket::Ergebnis::Kaputt)
            return std::nullopt;
    }
    std::vector<Zahlformat> arten;
    arten.reserve(zellformate.size());
    for (const std::int64_t id : formate.formatIds) {
        const auto code = codes.codes.find(id);
        // The id is capped at 2^30 to fit an int; an id that large has no built-in meaning, so
        // only its code can make it a date or time.
        arten.push_back(ZahlformatBestimmen(int(std::min<std::int64_t>(id, 1 << 30)),
                                            code == codes.codes.end() ? QString() : code->second));
    }
    return arten;
}

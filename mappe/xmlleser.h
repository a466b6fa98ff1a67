#pragma once

#include <QString>
#include <orcus/sax_parser.hpp>
#include <string>
#include <string_view>
#include <vector>

// A handler of liborcus's XML parser that keeps the attributes of the element being opened: the parser
// reports them before the element itself.
class XmlHandler : public orcus::sax_handler {
public:
    void attribute(const orcus::sax::parser_attribute& a) {
        attribute_.push_back({std::string(a.ns), std::string(a.name), std::string(a.value)});
    }
    // The value of the attribute with this local name, "" when missing; with `mitPraefix` only one that
    // carries a namespace prefix ("r:id", not "id").
    std::string_view attribut(std::string_view name, bool mitPraefix = false) const {
        for (const Attribut& a : attribute_) {
            if (a.name == name && (!mitPraefix || !a.ns.empty()))
                return a.wert;
        }
        return {};
    }
    void attributeVergessen() { attribute_.clear(); }

private:
    struct Attribut {
        std::string ns;
        std::string name;
        std::string wert;
    };
    std::vector<Attribut> attribute_;
};

// Thrown by a handler that has read all it needs; the parse ends there as a success.
struct XmlGenug {};

// Parses the part with the handler; false when it is no well-formed XML.
template <class Handler> bool XmlLesen(const std::vector<unsigned char>& daten, Handler& handler) {
    try {
        orcus::sax_parser<Handler> parser(reinterpret_cast<const char*>(daten.data()), daten.size(), handler);
        parser.parse();
    } catch (const XmlGenug&) {
        return true;
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Text of a workbook as it is meant: UTF-8, with the "_xHHHH_" escapes of characters that XML cannot carry
// resolved ("_x000D_" is a carriage return, "_x005F_" a "_").
QString MappenText(std::string_view utf8);

// Whole number of an attribute or value; `vorgabe` when it is none.
long long XmlZahl(std::string_view text, long long vorgabe);

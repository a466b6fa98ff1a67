#include "mappe/codepagetext.h"

#include "base/textkodierung.h"

#include <iconv.h>

namespace {

// The converter of each code page an older workbook may name; the others read as Windows-1252.
struct Wandler {
    int codepage;
    const char* name;
};
constexpr Wandler Wandlerliste[] = {{437, "CP437"},          {737, "CP737"},
                                    {775, "CP775"},          {850, "CP850"},
                                    {852, "CP852"},          {855, "CP855"},
                                    {857, "CP857"},          {858, "CP858"},
                                    {860, "CP860"},          {861, "CP861"},
                                    {862, "CP862"},          {863, "CP863"},
                                    {864, "CP864"},          {865, "CP865"},
                                    {866, "CP866"},          {869, "CP869"},
                                    {874, "CP874"},          {932, "CP932"},
                                    {936, "CP936"},          {949, "CP949"},
                                    {950, "CP950"},          {1250, "CP1250"},
                                    {1251, "CP1251"},        {1253, "CP1253"},
                                    {1254, "CP1254"},        {1255, "CP1255"},
                                    {1256, "CP1256"},        {1257, "CP1257"},
                                    {1258, "CP1258"},        {1361, "JOHAB"},
                                    {10000, "MACINTOSH"},    {0x8000, "MACINTOSH"},
                                    {10007, "MAC-CYRILLIC"}, {10029, "MAC-CENTRALEUROPE"}};

const char* wandlerName(int codepage) {
    for (const Wandler& w : Wandlerliste) {
        if (w.codepage == codepage)
            return w.name;
    }
    return nullptr;
}

} // namespace

QString CodepageText(const QByteArray& bytes, int codepage) {
    if (codepage == 65001)
        return QString::fromUtf8(bytes);
    const char* name = wandlerName(codepage);
    if (!name)
        return Windows1252Dekodieren(bytes);
    const iconv_t wandler = iconv_open("UTF-8", name);
    if (wandler == iconv_t(-1))
        return Windows1252Dekodieren(bytes);
    // Room for every byte as a character of the longest kind, and for what the flush brings.
    QByteArray utf8(bytes.size() * 4 + 16, Qt::Uninitialized);
    char* ein = const_cast<char*>(bytes.constData());
    std::size_t einRest = std::size_t(bytes.size());
    char* aus = utf8.data();
    std::size_t ausRest = std::size_t(utf8.size());
    // Some converters (Vietnamese, Hebrew) hold the last character back in case a combining mark follows:
    // only the call without input gives it.
    const bool ok = iconv(wandler, &ein, &einRest, &aus, &ausRest) != std::size_t(-1) &&
                    iconv(wandler, nullptr, nullptr, &aus, &ausRest) != std::size_t(-1);
    iconv_close(wandler);
    if (!ok)
        return Windows1252Dekodieren(bytes);
    utf8.truncate(utf8.size() - qsizetype(ausRest));
    return QString::fromUtf8(utf8);
}

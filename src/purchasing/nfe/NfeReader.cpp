/*
 * Reads one NF-e XML into an Nfe value and renders such a value as preview text. readNfe bounds
 * the file's size and hands the bytes to parseNfe, which streams through the XML once, gathers
 * leaf texts in a table keyed by parent and element name, and fills the struct from that table
 * after the whole document has proved well formed. A refusal leaves as an NfeError with a message
 * for the user, so no half-read note is returned. Nothing is kept between calls.
 */
#include "purchasing/nfe/NfeReader.h"

#include "kit/text/Format.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

namespace purchasing::nfe {

namespace {

const QString kNs = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
const QString kInvalida = QStringLiteral("O arquivo não é uma NF-e válida: ");

// Text that is no number, an empty or absent element included, counts as 0: "1234.50" gives
// 1234.5, while "1.234,50" gives 0.
double num(const QString& t)
{
    bool ok = false;
    const double v = t.toDouble(&ok);  // the XML's own numbers: a point for decimals
    return ok ? v : 0;
}

}  // namespace

Nfe parseNfe(const QByteArray& xml)
{
    QXmlStreamReader x(xml);
    Nfe n;
    bool root = false;
    bool inf = false;
    QStringList path;
    QHash<QString, QString> values;
    while (!x.atEnd()) {
        x.readNext();
        // Stands ahead of the root test because a DOCTYPE comes before the first element, so the
        // refusal names the real cause.
        if (x.tokenType() == QXmlStreamReader::DTD || x.tokenType() == QXmlStreamReader::EntityReference)
            throw NfeError(kInvalida + QStringLiteral("declaração DOCTYPE não aceita."));
        if (x.isStartElement()) {
            const QString name = x.name().toString();
            if (!root) {
                // The namespace is compared by its URI, whatever prefix the file uses. Deeper
                // elements are matched by local name alone.
                if (x.namespaceUri() != kNs || (name != QLatin1String("nfeProc") && name != QLatin1String("NFe")))
                    throw NfeError(kInvalida + QStringLiteral("o documento não é uma NF-e."));
                root = true;
            }
            if (name == QLatin1String("infNFe") && !inf) {
                inf = true;
                // A first infNFe without an Id leaves the key empty; the length is not checked
                // here, so callers must test the key themselves.
                const QString id = x.attributes().value(QLatin1String("Id")).toString();
                n.chave = id.startsWith(QLatin1String("NFe")) ? id.mid(3) : id;
            }
            path << name;
            continue;
        }
        if (x.isEndElement()) {
            if (!path.isEmpty())
                path.removeLast();
            continue;
        }
        if (x.isCharacters() && !x.isWhitespace() && path.size() >= 2 && inf) {
            // The key is the last two names of the path: text at
            // nfeProc/NFe/infNFe/emit/enderEmit/xLgr is stored as "enderEmit/xLgr". The parent
            // keeps the issuer's "emit/CNPJ" apart from the recipient's "dest/CNPJ".
            const QString key = path[path.size() - 2] + QLatin1Char('/') + path.last();
            // The first text under a key wins, so a later group with the same two names cannot
            // replace it.
            if (!values.contains(key))
                values.insert(key, x.text().toString());
        }
    }
    // atEnd() also turns true on a parse error, so a truncated or empty document ends the loop
    // normally and is caught here, before any value is used.
    if (x.hasError())
        throw NfeError(kInvalida + QStringLiteral("XML inválido (") + x.errorString() + QStringLiteral(")."));
    if (!inf)
        throw NfeError(kInvalida + QStringLiteral("sem o grupo infNFe."));
    auto v = [&](const char* k) { return values.value(QString::fromLatin1(k)).trimmed(); };
    n.cnpj = v("emit/CNPJ");
    // Both tests are needed: the length alone would pass 14 characters with letters among them. An
    // issuer without a CNPJ gives an empty text and is refused too.
    if (n.cnpj.size() != 14 || kit::text::digitsOnly(n.cnpj) != n.cnpj)
        throw NfeError(kInvalida + QStringLiteral("o CNPJ do emitente não tem 14 dígitos."));
    n.nNF = v("ide/nNF");
    // dhEmi is preferred and dEmi is the fallback. Cutting at 19 characters drops the UTC offset:
    // "2024-03-05T14:30:00-03:00" is kept as 14:30, the time written on the note.
    const QString dh = v("ide/dhEmi").isEmpty() ? v("ide/dEmi") : v("ide/dhEmi");
    n.emissao = QDateTime::fromString(dh.left(19), Qt::ISODate);
    // Falls back to the date part at midnight; if that does not parse either, emissao stays
    // invalid and the note is still returned.
    if (!n.emissao.isValid())
        n.emissao = QDateTime(QDate::fromString(dh.left(10), Qt::ISODate), QTime(0, 0));
    n.xNome = v("emit/xNome");
    n.xFant = v("emit/xFant");
    n.ie = v("emit/IE");
    n.iest = v("emit/IEST");
    n.im = v("emit/IM");
    n.cnae = v("emit/CNAE");
    n.xLgr = v("enderEmit/xLgr");
    n.nro = v("enderEmit/nro");
    n.xCpl = v("enderEmit/xCpl");
    n.xBairro = v("enderEmit/xBairro");
    n.cMun = v("enderEmit/cMun");
    n.xMun = v("enderEmit/xMun");
    n.uf = v("enderEmit/UF");
    n.cep = v("enderEmit/CEP");
    n.cPais = v("enderEmit/cPais");
    n.xPais = v("enderEmit/xPais");
    n.fone = v("enderEmit/fone");
    n.vNF = num(v("ICMSTot/vNF"));
    n.vBC = num(v("ICMSTot/vBC"));
    n.vICMS = num(v("ICMSTot/vICMS"));
    n.vBCST = num(v("ICMSTot/vBCST"));
    n.vST = num(v("ICMSTot/vST"));
    n.vFrete = num(v("ICMSTot/vFrete"));
    n.vSeg = num(v("ICMSTot/vSeg"));
    n.vDesc = num(v("ICMSTot/vDesc"));
    n.vIPI = num(v("ICMSTot/vIPI"));
    n.vPIS = num(v("ICMSTot/vPIS"));
    n.vCOFINS = num(v("ICMSTot/vCOFINS"));
    n.vOutro = num(v("ICMSTot/vOutro"));
    return n;
}

Nfe readNfe(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw NfeError(QStringLiteral("Não foi possível abrir o arquivo: ") + path);
    // Refused before anything is loaded; a file of exactly 5,242,880 bytes still passes.
    if (f.size() > kMaxNfeBytes)
        throw NfeError(kInvalida + QStringLiteral("arquivo grande demais."));
    // The read has its own bound, so a file that grows after the size test cannot load without
    // limit.
    return parseNfe(f.read(kMaxNfeBytes + 1));
}

QString punctuatedCnpj(const QString& d)
{
    // Cuts by position and checks no length: "12345678000190" splits into 12, 345, 678, 0001 and
    // 90. Callers pass the 14 digits that parseNfe has verified.
    return d.mid(0, 2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('.') + d.mid(5, 3) + QLatin1Char('/') +
           d.mid(8, 4) + QLatin1Char('-') + d.mid(12, 2);
}

QStringList previewLines(const Nfe& n)
{
    // A total absent from the XML was read as 0 and is therefore shown as a zero amount, not as a
    // blank.
    const auto m = [](double v) -> QString { return QStringLiteral("R$ ") + kit::text::money(v); };
    return {QStringLiteral(" "),
            QStringLiteral("--- DADOS DO EMITENTE ---"),
            QStringLiteral("CNPJ: ") + n.cnpj,
            QStringLiteral("Razão Social: ") + n.xNome,
            QStringLiteral("Nome Fantasia: ") + n.xFant,
            QStringLiteral("CEP: ") + n.cep,
            QStringLiteral("Endereço: ") + n.xLgr + QStringLiteral(", ") + n.nro,
            QStringLiteral("Bairro: ") + n.xBairro,
            QStringLiteral("Cidade: ") + n.xMun + QStringLiteral(" - ") + n.uf,
            QStringLiteral(" "),
            QStringLiteral("--- DADOS DA NFE ---"),
            QStringLiteral("Chave de Acesso: ") + n.chave,
            QStringLiteral("Número da NFe: ") + n.nNF,
            QStringLiteral("Data de Emissão: ") + kit::text::formatDate(n.emissao.date()),
            QStringLiteral(" "),
            QStringLiteral("--- VALORES DA NFE ---"),
            QStringLiteral("Valor Total Nota Fiscal: ") + m(n.vNF),
            QStringLiteral("Base Cálculo ICMS: ") + m(n.vBC),
            QStringLiteral("Valor do ICMS: ") + m(n.vICMS),
            QStringLiteral("Base Cálculo ICMS ST: ") + m(n.vBCST),
            QStringLiteral("Valor do ICMS ST: ") + m(n.vST),
            QStringLiteral("Frete: ") + m(n.vFrete),
            QStringLiteral("Seguro: ") + m(n.vSeg),
            QStringLiteral("Desconto: ") + m(n.vDesc),
            QStringLiteral("IPI: ") + m(n.vIPI),
            QStringLiteral("PIS: ") + m(n.vPIS),
            QStringLiteral("COFINS: ") + m(n.vCOFINS),
            QStringLiteral("Outros Tributos: ") + m(n.vOutro)};
}

}  // namespace purchasing::nfe

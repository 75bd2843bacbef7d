/*
 * Registers the issuer of an invoice, first as a PESSOA row and then as a supplier. A missing or
 * too short key is refused before the database is touched. Both look-ups and inserts run in one
 * transaction behind the import turn, so two seats importing at once do not both find the issuer
 * missing. The supplier is built from the PESSOA row, which therefore has to exist first; the log
 * of steps goes back to the caller after the commit.
 */
#include "purchasing/nfe/NfeImport.h"

#include "purchasing/common/ImportTurn.h"

#include "shell/TableKeys.h"

#include "kit/db/Cuts.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace purchasing::nfe {

QStringList importIssuer(kit::db::Database& db, const std::optional<Nfe>& note, const QDate& today)
{
    if (!note || note->chave.trimmed().isEmpty())
        throw NfeError(kLeiaXml);
    if (note->chave.trimmed().size() <= 40)
        throw NfeError(kChaveInvalida);
    const Nfe& n = *note;
    QStringList log{QStringLiteral("Importação iniciada.")};
    kit::db::Transaction tr(db);
    // Before the issuer is looked up: a second seat importing the same
    // issuer waits and then finds it registered.
    takeImportTurn(tr);
    const QString doc = n.cnpj.trimmed();
    // A document already in PESSOA is left as it stands; the note's data does not overwrite it.
    if (kit::db::scalar(tr, QStringLiteral("select count(*) from PESSOA where PESDOCUMENTO = :d"), {{"d", doc}})
            .toInt() == 0) {
        // left() keeps the start of each text: a name of 95 characters loses its last 15.
        kit::db::execute(
            tr,
            QStringLiteral("insert into PESSOA (PESDOCUMENTO, PESNOME, PESFANTASIA, PESENDERECO, PESNUMERO, PESCOMPL, "
                           "PESBAIRRO, PESCODMUNICIPIO, PESMUNICIPIO, PESUF, PESCEP, PESCODPAIS, PESPAIS, PESTELEFONE, "
                           "PESINSCREST, PESINSCRESTST, PESINSCRMUN, PESCNAE, FORCODIGO) values (:doc, :nome, :fant, "
                           ":end, :nro, :cpl, :bai, :cmun, :mun, :uf, :cep, :cpais, :pais, :fone, :ie, :iest, :im, "
                           ":cnae, 0)"),
            {{"doc", doc},
             {"nome", n.xNome.left(80)},
             {"fant", n.xFant.left(80)},
             {"end", n.xLgr.left(80)},
             {"nro", n.nro.left(60)},
             {"cpl", n.xCpl.left(80)},
             {"bai", n.xBairro.left(80)},
             {"cmun", n.cMun.left(10)},
             {"mun", n.xMun.left(80)},
             {"uf", n.uf.left(2)},
             // The CEP as the note writes it: its leading zeros are part of it.
             {"cep", n.cep.left(8)},
             {"cpais", n.cPais.left(4)},
             {"pais", n.xPais.left(4)},
             {"fone", n.fone.left(20)},
             {"ie", n.ie.left(20)},
             {"iest", n.iest.left(20)},
             {"im", n.im.left(20)},
             {"cnae", n.cnae.left(10)}});
        log << QStringLiteral("Pessoa adicionada.");
    }
    log << QStringLiteral(" ") << QStringLiteral("Pessoa: ") + doc;
    const QString formatted = punctuatedCnpj(doc);
    // CGC may be stored as the note writes the document or as punctuatedCnpj() shapes it, so both
    // forms are searched. When several suppliers match, the lowest CODIGO wins.
    const QVariant existing = kit::db::scalar(
        tr, QStringLiteral("select first 1 CGC from FORNECEDORES where CGC = :a or CGC = :b order by CODIGO"),
        {{"a", doc}, {"b", formatted}});
    QString cgc = existing.toString();
    // A matched row has a CGC by the very comparison, so a null here means that no supplier was
    // found.
    if (existing.isNull()) {
        // The data is read back from PESSOA and not from the note: for a person registered
        // earlier, the supplier takes the stored name and address.
        kit::db::Query p(tr, QStringLiteral("select * from PESSOA where PESDOCUMENTO = :d"));
        p.bind(QStringLiteral("d"), doc).open();
        const qint64 key = shell::takeKey(tr, shell::kFornecedoresKey);
        // The fields are copied while the query is still open. The address joins street and number
        // before the cut, so "Rua A" and "12" give "Rua A, 12" and the limit of 50 covers both.
        const QVariantMap v{
            {"c", key},
            {"cgc", formatted},
            {"dt", today},
            {"ins", p.field("PESINSCREST").asString()},
            {"raz", kit::db::shapedCut(p.field("PESNOME").asString(), 50, "FORNECEDORES", "RAZAO")},
            {"fan", kit::db::shapedCut(p.field("PESFANTASIA").asString(), 50, "FORNECEDORES", "FANTAZIA")},
            {"end", kit::db::shapedCut(
                        p.field("PESENDERECO").asString() + QStringLiteral(", ") + p.field("PESNUMERO").asString(), 50,
                        "FORNECEDORES", "ENDERECO")},
            {"bai", kit::db::shapedCut(p.field("PESBAIRRO").asString(), 30, "FORNECEDORES", "BAIRRO")},
            {"cid", kit::db::shapedCut(p.field("PESMUNICIPIO").asString(), 30, "FORNECEDORES", "CIDADE")},
            {"uf", p.field("PESUF").asString()},
            {"cep", p.field("PESCEP").asString()},
            {"tel", p.field("PESTELEFONE").asString().left(30)}};
        p.close();
        kit::db::execute(
            tr,
            QStringLiteral("insert into FORNECEDORES (CODIGO, CGC, DTCAD, INSCRICAO, RAZAO, FANTAZIA, "
                           "ENDERECO, BAIRRO, CIDADE, UF, CEP, TELEFONE, EMAIL) values (:c, :cgc, :dt, :ins, "
                           ":raz, :fan, :end, :bai, :cid, :uf, :cep, :tel, '')"),
            v);
        log << QStringLiteral("Fornecedor adicionado.");
        cgc = formatted;
    }
    log << QStringLiteral(" ") << QStringLiteral("Fornecedor: ") + cgc;
    // An exception before this point leaves nothing committed, not even the PESSOA row, and the
    // caller gets the error in place of the log.
    tr.commit();
    return log;
}

}  // namespace purchasing::nfe

// The job site of the document ("Endereço da Obra") and its billing client
// ("Dados p/ Cobrança"): the client's registered job sites (END_OBRA), the
// address copied from the client's own register, and the billing client
// written into the stored header at once.
#pragma once

#include <QString>
#include <QVariantMap>
#include <QVector>
#include <optional>

namespace kit::db {
class Database;
}

namespace sales {

inline const QString kSemObraCadastrada = QStringLiteral("Não possui Obra Cadastrada para Este Cliente");
inline const QString kConfirmaInclusaoObra = QStringLiteral("Confirma a Inclusão desta Obra no Cadasto?");
inline const QString kInformeNomeObra = QStringLiteral("Informe o nome da obra em \"Obra:-\".");
inline const QString kConfirmaAlteracaoObra = QStringLiteral("Confirma a Alteração dos Dados desta Obra?");
// "Alterar" with fields that came from no registered job site (typed, the
// client's address, emptied): which site to change is not known.
inline const QString kEscolhaObraAlterar = QStringLiteral("Escolha na lista a obra a alterar.");
inline const QString kEnderecoIncompleto = QStringLiteral("Endereço Incompleto");
inline const QString kConfirmaEnderecoCobranca = QStringLiteral("Confirma gravar este endereço de cobrança?");
inline const QString kSemClienteCobranca = QStringLiteral("Informe o cliente da cobrança");

// The job-site fields of the panel.
struct JobSiteFields {
    QString obra, endereco, complemento, bairro, cidade, uf, telefone, cep, responsavel, email, referencia;

    static JobSiteFields fromRow(const QVariantMap& endObra);
    // The client's own address (CLIENTES row): "-.-" where the client has
    // nothing, the number after the street.
    static JobSiteFields fromClient(const QVariantMap& cliente);
    // "Fechar" of an order: name, street, district, city and state filled.
    bool completeForOrder() const;
    // These fields as typed over a registered site whose boxes showed
    // `boxes` (some cut for the document) of the site read as `whole`: a
    // field left as its box showed it is the whole text read, so an
    // alteration neither writes the shorter copy nor compares it with the
    // register.
    JobSiteFields overWhole(const JobSiteFields& boxes, const JobSiteFields& whole) const;
};

// The billing panel's six texts.
struct BillingLabels {
    QString code, name, address, cep, phone, cpf;
    static BillingLabels fromClient(const QVariantMap& cliente);
};

class JobSites {
public:
    explicit JobSites(kit::db::Database& db) : db_(db) {}

    // The client's job sites by name (END_OBRA rows).
    QVector<QVariantMap> ofClient(int client) const;
    // "Novo": a new job site of the client; its code.
    int add(int client, const JobSiteFields& f) const;
    // "Alterar": the job site `code` takes the fields the user changed from
    // `shown` (the site as read when the panel showed it) to `typed`. Refused
    // (RowChangedError) when the site is gone, or another seat changed one
    // of those fields since it was shown: nothing is written.
    void alter(int code, int client, const JobSiteFields& shown, const JobSiteFields& typed) const;

    // A client's row (CLIENTES), empty when there is none.
    QVariantMap client(int number) const;
    // "Con&firma" of the billing panel: the stored header's COD_COLO, at once.
    void storeBillingClient(int document, int client) const;

private:
    kit::db::Database& db_;
};

}  // namespace sales

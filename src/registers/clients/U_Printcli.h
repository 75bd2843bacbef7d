// The client's printed sheets, both A4 portrait over the register's current
// client: TF_Printcli, the record card ("Impressão da Ficha Cadastral do
// Cliente"), and TF_Dfaturamento, the authorisation for billing on account
// ("Dados Para Faturamento:").
#pragma once

#include "kit/report/Report.h"

#include <QDate>
#include <QVariantMap>

namespace kit::db {
class Database;
}

namespace registers {

// What the sheets and listings print of the company (EMPRESA, first row).
struct CompanyLines {
    QString nome, cnpj, cidade, estado;
};
CompanyLines readCompany(kit::db::Database& db);

class TF_Printcli : public kit::report::Report {
public:
    // `client`: the client's row (column name -> value).
    explicit TF_Printcli(const QVariantMap& client);

private:
    kit::report::VariantRows rows_;
};

class TF_Dfaturamento : public kit::report::Report {
public:
    // `seller`: what the register's seller box shows; `today` the date of the
    // place-and-date line.
    TF_Dfaturamento(const QVariantMap& client, const CompanyLines& company, const QString& seller,
                    const QDate& today = QDate::currentDate());

private:
    kit::report::VariantRows rows_;
};

// "Florianópolis-SC,  5 de Março de 2024".
QString placeAndDate(const CompanyLines& company, const QDate& day);

}  // namespace registers

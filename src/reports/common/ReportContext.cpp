/*
 * Turns the registers' current context into the plain values a report form works with, and reads
 * the parameter row.
 */
#include "reports/common/ReportContext.h"

#include "registers/pattern/RegisterContext.h"
#include "shell/Session.h"

#include "kit/db/Database.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"

#include <stdexcept>

namespace reports {

kit::db::Database& ReportContext::database() const
{
    // The connection is not owned and may be absent, so forms get it here instead of dereferencing
    // `db`.
    if (!db)
        throw std::runtime_error("Sem conexão com o banco de dados.");
    return *db;
}

ReportContext currentReportContext()
{
    const registers::Context c = registers::currentContext();
    ReportContext r;
    r.db = c.db;
    // toInt() gives 0 when the code is empty or not a number.
    r.user = c.userCode.toInt();
    r.companyName = c.companyName;
    r.master = c.master;
    r.preprintedHeader = c.preprintedHeader();
    r.today = shell::seatToday();
    return r;
}

QVariantMap readParam(kit::db::Database& db)
{
    kit::db::Transaction tr(db);
    const auto rows = kit::report::queryRows(tr, QStringLiteral("select first 1 * from PARAM order by CODIGO"));
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

}  // namespace reports

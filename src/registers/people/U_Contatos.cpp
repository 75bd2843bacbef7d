/*
 * Runs the contacts register on the shared RegisterForm pattern: a spec names the table, its list
 * query and its rights, and the constructor ties each box to a column. The constructor also hangs
 * two hooks on the register core, one for saves and one for deletes. Each hook builds a line of
 * text from the current row and appends it to the audit memo through the transaction it is handed,
 * so the entry belongs to the same unit of work as the change it tells of.
 */
#include "registers/people/U_Contatos.h"

#include "ui_U_Contatos.h"

#include "registers/pattern/TypingRules.h"

#include "kit/text/Format.h"
#include "kit/ui/DataLink.h"
#include "shell/audit/ArqLog.h"

#include <QDate>

namespace registers {

namespace {

constexpr int kContatos = 98;

// The entry a change of the contacts register appends to the audit memo:
// the heading, who and when, and what was done.
const QString kHeader = QStringLiteral("-CADASTROS PESSOAIS - CONTATOS");

// The action line: what was done, " - DATA = " + today's date + " - ", and
// which contact.
QString action(const QString& what, const QString& which)
{
    // The first text brings its own leading dash and closing blank, so two blanks stand before "-
    // DATA": " - INCLUSÃO NO CADASTRO DE CONTATOS  - DATA = ...".
    return what + QStringLiteral(" - DATA = ") + kit::text::formatDate(QDate::currentDate()) + QStringLiteral(" - ") +
           which;
}

void audit(kit::db::Transaction& tr, const Context& ctx, const QString& line)
{
    shell::appendAuditEntry(tr, shell::AuditUser{ctx.userCode, ctx.userName}, kHeader, line);
}

QString text(const kit::db::DataSet& ds, const char* field)
{
    return ds.field(QLatin1String(field)).asString();
}

}  // namespace

RegisterSpec TF_Contatos::registerSpec()
{
    RegisterSpec s;
    s.table = QStringLiteral("CONTATOS");
    s.listSql = QStringLiteral("select * from Contatos");
    s.generator = QStringLiteral("GEN_CONTATOS_ID");
    // The contacts' one right (98) guards their buttons too.
    s.rights = {kContatos, kContatos, kContatos};
    s.listOpenAtStart = false;
    s.closeListAfterDelete = true;
    s.closeListAfterCancel = true;
    return s;
}

TF_Contatos::TF_Contatos(QWidget* parent, const Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_Contatos>())
{
    // The box pointers used below exist only after this call.
    ui->setupUi(this);
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {ui->DBEdit1, "CODIGO"},  {ui->DBEdit2, "NOME"},   {ui->DBEdit3, "ENDERECO"}, {ui->DBEdit4, "CIDADE"},
        {ui->DBEdit5, "UF"},      {ui->DBEdit6, "BAIRRO"}, {ui->DBEdit7, "CEP"},      {ui->DBEdit8, "TELEFONE"},
        {ui->DBEdit9, "CELULAR"}, {ui->DBEdit10, "EMAIL"}, {ui->DBEdit11, "CONTATO"}};
    for (const auto& [box, field] : boxes)
        link().bind(box, QLatin1String(field));
    // E-mail addresses are kept in lower case.
    lowerCaseTyping(ui->DBEdit10, true);

    // The hooks capture the core by reference and are stored in that same core, so the form must
    // not hand them to anything that outlives it.
    RegisterCore& reg = core();
    // The deleted contact is told by its code and its neighbourhood.
    reg.withinDelete = [&reg](kit::db::Transaction& tr) {
        const auto& q = reg.query();
        audit(tr, reg.context(),
              action(QStringLiteral(" - EXCLUSÃO NO CADASTRO DE CONTATOS "), QStringLiteral("CONTATO EXCLUIDO = ") +
                                                                                 text(q, "CODIGO") + QLatin1Char('-') +
                                                                                 text(q, "BAIRRO") + QLatin1Char('.')));
    };
    reg.withinSave = [&reg](kit::db::Transaction& tr) {
        const auto& q = reg.query();
        // Code 12 with the name LOJA gives "12-LOJA.", which ends the line of an inclusion or a
        // change alike.
        const QString who = text(q, "CODIGO") + QLatin1Char('-') + text(q, "NOME") + QLatin1Char('.');
        QString line;
        // Mode "1" is a new contact, "2" a change of a stored one.
        if (reg.cadastroModo == QLatin1String("1"))
            line = action(QStringLiteral(" - INCLUSÃO NO CADASTRO DE CONTATOS "),
                          QStringLiteral("CONTATO INCLUIDO = ") + who);
        else if (reg.cadastroModo == QLatin1String("2"))
            line = action(QStringLiteral(" - ALTERAÇÃO NO CADASTRO DE CONTATOS "),
                          QStringLiteral("CONTATO ALTERADO = ") + who);
        audit(tr, reg.context(), line);
    };

    setArrowNavigation(true);
    setupPattern({.code = ui->DBEdit1, .first = ui->DBEdit2, .blank = {}});
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
TF_Contatos::~TF_Contatos() = default;

}  // namespace registers

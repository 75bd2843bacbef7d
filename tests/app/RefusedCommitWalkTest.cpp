// A save or delete whose commit the database refuses after its row was posted
// (a rule checked at the commit, a lost connection), over every window whose
// rule posts its row and then commits (the registers too): the user reads the
// failure, nothing is stored, the window shows what is stored (the row
// refused to be deleted still listed) with the row refused to be saved still
// in editing, everything typed, and the same save again stores it once,
// never taken for one that wrote nothing.
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <ostream>

#include "access/CompanyRecord.h"
#include "access/UserRegister.h"
#include "access/localtables/RemoteAliases.h"
#include "access/params/ParamStore.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/ui/CommitOrTell.h"
#include "registers/catalogue/U_Grupos.h"
#include "registers/pattern/RegisterContext.h"
#include "registers/products/euro/EuroQuotes.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QLineEdit>
#include <QRegularExpression>
#include <functional>
#include <memory>

namespace {

const QString kConfirmSave = QStringLiteral("Confirma a gravação?");
const QString kConfirmDelete = QStringLiteral("Confirma a exclusão?");

// The window's action, once: the user's steps up to the answer of the
// failure, if any. Returns what the window then shows of the column or rows
// the row compares.
using Action = std::function<QString(kit::ui::ScriptedPrompts&)>;

struct Row {
    const char* window;
    const char* table;  // whose writes the commit refuses
    // Stored rows the window needs, before it opens.
    QStringList prepare;
    // Opens the window's rule on the seat; the action is run twice.
    std::function<Action(kit::db::Database&, std::shared_ptr<void>& keep)> open;
    QString confirm;     // the window's question before it writes, if any
    QString failed;      // the window's text of the failure
    const char* read;    // what is stored, as the window shows it
    const char* before;  // shown and stored before, and stored after the refusal
    const char* after;   // shown and stored after the action again
    // shown after the refusal: the row refused in editing as typed (none:
    // nothing typed, what is stored)
    const char* refusedShows = nullptr;
};

// The rows of a statement's first column, joined as "A; B".
QString rowsOf(kit::db::Transaction& tr, const QString& sql)
{
    kit::db::Query q(tr, sql);
    QStringList rows;
    for (q.open(); !q.eof(); q.next())
        rows << q.field(0).asString();
    return rows.join(QStringLiteral("; "));
}

QString rowsOf(const kit::db::DataSet& ds, const QString& field)
{
    QStringList rows;
    for (int r = 0; ds.hasRow(r); ++r)
        rows << ds.fieldAt(r, field).asString();
    return rows.join(QStringLiteral("; "));
}

// The groups the walk made, as the register lists them (the row in editing
// as typed), in order; "(editando)" marks a row open in editing.
QString groupsShown(const kit::db::DataSet& ds)
{
    QStringList rows;
    for (int r = 0; ds.hasRow(r); ++r) {
        const QString name = ds.fieldAt(r, QStringLiteral("DESCRICAO")).asString();
        if (name.startsWith(QLatin1String("TESTE")))
            rows << name;
    }
    rows.sort();
    return rows.join(QStringLiteral("; ")) + (ds.isEditing() ? QStringLiteral(" (editando)") : QString());
}

const QStringList kTwoGroups{
    QStringLiteral("insert into GRUPOS (CODIGO, DESCRICAO) values (901, 'TESTE A')"),
    QStringLiteral("insert into GRUPOS (CODIGO, DESCRICAO) values (902, 'TESTE B')"),
};

// The group register on the walk's seat, for a user holding every right.
std::shared_ptr<registers::TF_Grupos> groupRegister(kit::db::Database& db, std::shared_ptr<void>& keep)
{
    registers::Context ctx;
    ctx.db = &db;
    ctx.userCode = QStringLiteral("00007");
    ctx.userName = QStringLiteral("MARIA");
    ctx.libera = QString(198, QLatin1Char('S'));
    ctx.controle = QString(50, QLatin1Char('F'));
    ctx.controle1 = QString(90, QLatin1Char('F'));
    auto previous = std::make_shared<registers::ContextProvider>(registers::setContextProvider([ctx] { return ctx; }));
    auto f = std::make_shared<registers::TF_Grupos>(nullptr, ctx);
    f->show();
    // the provider goes back with the window
    keep = std::shared_ptr<void>(nullptr, [f, previous](void*) mutable {
        f.reset();
        registers::setContextProvider(*previous);
    });
    return f;
}

// Types the group's name into its box and saves.
void typeGroupAndSave(registers::TF_Grupos& f, const QString& name)
{
    auto* box = f.findChild<QLineEdit*>(QStringLiteral("DBEdit2"));
    if (!box)
        throw std::logic_error("DBEdit2");
    box->setText(name);
    f.bt_gravaClick();
}

const QStringList kTwoUsers{
    QStringLiteral("insert into USUARIOS (CODIGO, NOME, ALIAS_REMOTO, MASTER) values ('00001', 'ANA', 'REMOTO1', 'N')"),
    QStringLiteral("insert into USUARIOS (CODIGO, NOME, ALIAS_REMOTO, MASTER) values ('00002', 'BIA', 'REMOTO2', 'N')"),
};

const QStringList kTwoQuotes{
    QStringLiteral("delete from EURO"),
    QStringLiteral("insert into EURO (CODIGO, DATA, VALOR) values (901, '2024-01-10', 5.5)"),
    QStringLiteral("insert into EURO (CODIGO, DATA, VALOR) values (902, '2024-02-10', 6)"),
};

std::vector<Row> rows()
{
    using kit::db::Database;
    return {
        {"TF_Empresa",
         "EMPRESA",
         {},
         [](Database& db, std::shared_ptr<void>& keep) -> Action {
             auto r = std::make_shared<admin::CompanyRecord>(db);
             keep = r;
             r->open();
             return [r](kit::ui::ScriptedPrompts&) {
                 r->alterar();
                 r->Qy_Empresa.setValue(QStringLiteral("SITE"), QStringLiteral("FALHA"));
                 r->grava();
                 return r->Qy_Empresa.value(QStringLiteral("SITE")).toString();
             };
         },
         kConfirmSave,
         kit::ui::kSaveFailed,
         "select coalesce(SITE, '') from EMPRESA",
         "",
         "FALHA",
         "FALHA"},
        {"TF_Usuario (Grava)", "USUARIOS", kTwoUsers,
         [](Database& db, std::shared_ptr<void>& keep) -> Action {
             auto r = std::make_shared<admin::UserRegister>(db);
             keep = r;
             r->open();
             return [r](kit::ui::ScriptedPrompts&) {
                 r->Query1.locate(QStringLiteral("CODIGO"), QStringLiteral("00001"));
                 r->Manutencao(2);
                 r->Query1.setValue(QStringLiteral("NOME"), QStringLiteral("ANA MARIA"));
                 r->Manutencao(4);
                 return rowsOf(r->Query1, QStringLiteral("NOME"));
             };
         },
         kConfirmSave, kit::ui::kSaveFailed, "select NOME from USUARIOS order by CODIGO", "ANA; BIA", "ANA MARIA; BIA",
         "ANA MARIA; BIA"},
        {"TF_Usuario (Excluir)", "USUARIOS", kTwoUsers,
         [](Database& db, std::shared_ptr<void>& keep) -> Action {
             auto r = std::make_shared<admin::UserRegister>(db);
             keep = r;
             r->open();
             return [r](kit::ui::ScriptedPrompts&) {
                 r->Query1.locate(QStringLiteral("CODIGO"), QStringLiteral("00001"));
                 r->Manutencao(3);
                 return rowsOf(r->Query1, QStringLiteral("NOME"));
             };
         },
         kConfirmDelete, kit::ui::kSaveFailed, "select NOME from USUARIOS order by CODIGO", "ANA; BIA", "BIA"},
        {"TF_Remoto",
         "USUARIOS",
         kTwoUsers,
         [](Database& db, std::shared_ptr<void>& keep) -> Action {
             auto r = std::make_shared<admin::localtables::RemoteAliases>(db);
             keep = r;
             r->open();
             return [r](kit::ui::ScriptedPrompts&) {
                 r->Query1.locate(QStringLiteral("CODIGO"), QStringLiteral("00001"));
                 r->alterar();
                 r->grava(QStringLiteral("NOVO"));
                 return rowsOf(r->Query1, QStringLiteral("ALIAS_REMOTO"));
             };
         },
         {},
         kit::ui::kSaveFailed,
         "select ALIAS_REMOTO from USUARIOS order by CODIGO",
         "REMOTO1; REMOTO2",
         "NOVO; REMOTO2",
         "NOVO; REMOTO2"},
        {"TF_Parametro",
         "PARAM",
         {QStringLiteral("update PARAM set LIM_MED = 4")},
         [](Database& db, std::shared_ptr<void>& keep) -> Action {
             auto r = std::make_shared<admin::params::ParamStore>(db, admin::params::Editor::Parametro);
             keep = r;
             r->open();
             return [r](kit::ui::ScriptedPrompts&) {
                 admin::params::ParamEditor::Changes c;
                 c.param.insert(QStringLiteral("LIM_MED"), 77);
                 r->save(c, {QStringLiteral("00001"), QStringLiteral("ANA")});
                 return r->param().value(QStringLiteral("LIM_MED")).toString();
             };
         },
         {},
         kit::ui::kSaveFailed,
         "select LIM_MED from PARAM",
         "4",
         "77",
         "77"},
        {"TF_Euro (Grava)",
         "EURO",
         kTwoQuotes,
         [](Database& db, std::shared_ptr<void>& keep) -> Action {
             auto r = std::make_shared<registers::euro::EuroQuotes>(db);
             keep = r;
             r->open();
             return [r](kit::ui::ScriptedPrompts&) {
                 r->save(QStringLiteral("1"), {}, QDate(2024, 3, 10), 7.0);
                 return rowsOf(r->Qy_Dolar, QStringLiteral("VALOR"));
             };
         },
         {},
         kit::ui::kSaveFailed,
         "select VALOR from EURO order by DATA",
         "5,5; 6",
         "5,5; 6; 7",
         "5,5; 6; 7"},
        {"TF_Euro (Excluir)", "EURO", kTwoQuotes,
         [](Database& db, std::shared_ptr<void>& keep) -> Action {
             auto r = std::make_shared<registers::euro::EuroQuotes>(db);
             keep = r;
             r->open();
             return [r](kit::ui::ScriptedPrompts&) {
                 r->Qy_Dolar.last();
                 r->remove();
                 return rowsOf(r->Qy_Dolar, QStringLiteral("VALOR"));
             };
         },
         kConfirmDelete, kit::ui::kDeleteFailed, "select VALOR from EURO order by DATA", "5,5; 6", "5,5"},
        {"TF_Grupos (Alterar)", "GRUPOS", kTwoGroups,
         [](Database& db, std::shared_ptr<void>& keep) -> Action {
             auto f = groupRegister(db, keep);
             return [f](kit::ui::ScriptedPrompts&) {
                 if (!f->query().isEditing()) {
                     f->query().locate(QStringLiteral("CODIGO"), 901);
                     f->bt_alterarClick();
                 }
                 typeGroupAndSave(*f, QStringLiteral("TESTE C"));
                 return groupsShown(f->query());
             };
         },
         kConfirmSave, kit::ui::kSaveFailed,
         "select DESCRICAO from GRUPOS where DESCRICAO starting with 'TESTE' order by DESCRICAO", "TESTE A; TESTE B",
         "TESTE B; TESTE C", "TESTE B; TESTE C (editando)"},
        {"TF_Grupos (Incluir)", "GRUPOS", kTwoGroups,
         [](Database& db, std::shared_ptr<void>& keep) -> Action {
             auto f = groupRegister(db, keep);
             return [f](kit::ui::ScriptedPrompts&) {
                 if (!f->query().isEditing())
                     f->bt_incluiClick();
                 typeGroupAndSave(*f, QStringLiteral("TESTE C"));
                 return groupsShown(f->query());
             };
         },
         kConfirmSave, kit::ui::kSaveFailed,
         "select DESCRICAO from GRUPOS where DESCRICAO starting with 'TESTE' order by DESCRICAO", "TESTE A; TESTE B",
         "TESTE A; TESTE B; TESTE C", "TESTE A; TESTE B; TESTE C (editando)"},
    };
}

void PrintTo(const Row& c, std::ostream* os)
{
    *os << c.window;
}

class RefusedCommitWalk : public testsupport::DbTest, public ::testing::WithParamInterface<Row> {
protected:
    // The first commit that wrote `table` is refused, the next ones go.
    void refuseTheFirstCommitOf(const char* table)
    {
        exec(QStringLiteral("create sequence G_RECUSA_TESTE"));
        exec(QStringLiteral("create exception E_RECUSA_TESTE 'recusado'"));
        exec(QStringLiteral("create trigger RECUSA_ESCRITA_TESTE for %1 after insert or update or delete as "
                            "begin rdb$set_context('USER_TRANSACTION', 'ESCREVEU_TESTE', '1'); end")
                 .arg(QLatin1String(table)));
        exec(
            QStringLiteral("create trigger RECUSA_COMMIT_TESTE on transaction commit as begin "
                           "if (rdb$get_context('USER_TRANSACTION', 'ESCREVEU_TESTE') = '1') then "
                           "if (gen_id(G_RECUSA_TESTE, 1) = 1) then exception E_RECUSA_TESTE; end"));
    }
    QString stored(const char* sql)
    {
        auto other = openAnother();
        kit::db::Transaction tr(*other, kit::db::EndAction::Rollback);
        return rowsOf(tr, QString::fromLatin1(sql));
    }
};

}  // namespace

TEST_P(RefusedCommitWalk, TheWindowShowsWhatIsStoredAndTheSameSaveAgainIsStored)
{
    const Row& row = GetParam();
    for (const QString& sql : row.prepare)
        exec(sql);
    refuseTheFirstCommitOf(row.table);
    auto seat = openAnother();
    std::shared_ptr<void> window;
    const Action act = row.open(*seat, window);

    testsupport::ScriptedPromptsGuard prompts;
    if (!row.confirm.isEmpty())
        prompts->expectConfirm(row.confirm, true);
    prompts->expectInformation(row.failed + u'\n' + kit::db::kServerRefused);
    EXPECT_EQ(act(prompts.prompts()), QString::fromLatin1(row.refusedShows ? row.refusedShows : row.before))
        << "shown after the refusal";
    EXPECT_EQ(stored(row.read), QString::fromLatin1(row.before)) << "stored after the refusal";

    if (!row.confirm.isEmpty())
        prompts->expectConfirm(row.confirm, true);
    EXPECT_EQ(act(prompts.prompts()), QString::fromLatin1(row.after)) << "shown after the save again";
    EXPECT_EQ(stored(row.read), QString::fromLatin1(row.after));
}

INSTANTIATE_TEST_SUITE_P(Windows, RefusedCommitWalk, ::testing::ValuesIn(rows()), [](const auto& tc) {
    QString name = QString::fromLatin1(tc.param.window);
    name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
    return name.toStdString();
});

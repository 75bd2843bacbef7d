#include "access/UserRegister.h"

#include "access/UserCodes.h"
#include "kit/ui/AskedRow.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"
#include "shell/Passwords.h"

#include <stdexcept>

namespace admin {

namespace {
const QString kPasswordTaken = QStringLiteral("Esta senha já pertence a outro usuário. Informe outra senha.");
}  // namespace

UserRegister::UserRegister(kit::db::Database& db, QObject* parent)
    : QObject(parent), IBTransaction1(db, kit::db::EndAction::Rollback), Query1(IBTransaction1)
{
    Query1.setSql(QStringLiteral("select * from USUARIOS"));
    Query1.setUpdateTable(QStringLiteral("USUARIOS"), {QStringLiteral("CODIGO")});
    // after "&Grava" the boxes show the user as stored
    Query1.setReadsBackItsRow(true);
}

UserRegister::~UserRegister()
{
    close();
}

void UserRegister::open()
{
    Query1.open();
    setBoxesEnabled(false);
    loadCurrent();
}

void UserRegister::close()
{
    Query1.close();
    if (IBTransaction1.isActive())
        IBTransaction1.rollback();
}

void UserRegister::setBoxesEnabled(bool on)
{
    boxesEnabled_ = on;
    if (boxesEnabledChanged)
        boxesEnabledChanged(on);
}

void UserRegister::loadCurrent()
{
    if (!Query1.isActive() || Query1.isEmpty()) {
        boxes.load(QString(), QString());
        return;
    }
    boxes.load(Query1.field(QStringLiteral("LIBERA")).asString(), Query1.field(QStringLiteral("MASTER")).asString());
}

void UserRegister::showCurrent()
{
    // The user now current, with the rights stored (a load runs no rule), so
    // an "&Alterar" there saves the user's own rights.
    loadCurrent();
}

void UserRegister::Manutencao(int tag)
{
    switch (tag) {
    case 1: incluir(); break;
    case 2: alterar(); break;
    case 3: excluir(); break;
    case 4: grava(); break;
    case 5: cancela(); break;
    default: break;
    }
}

void UserRegister::incluir()
{
    CadastroModo = QStringLiteral("1");
    password.clear();
    setBoxesEnabled(true);
    // the boxes keep what they show: a new user starts with those rights
    Query1.append();
    if (focusName)
        focusName();
}

void UserRegister::alterar()
{
    if (Query1.isEmpty())
        return;
    CadastroModo = QStringLiteral("2");
    password.clear();
    setBoxesEnabled(true);
    Query1.edit();
    if (focusName)
        focusName();
}

void UserRegister::excluir()
{
    if (Query1.isEmpty())
        return;
    // The user asked about is the one deleted, or none: a list read again
    // while the question waits never hands the delete its neighbour.
    kit::ui::actOnAskedRow(Query1, QStringLiteral("Confirma a exclusão?"), [this](const kit::ui::AskedRow&) {
        if (kit::ui::guarded([this] { Query1.remove(); }))
            kit::ui::commitOrTell(IBTransaction1, kit::ui::KeepOpen::Yes);
    });
    // the boxes show the user the list stands on now
    showCurrent();
}

void UserRegister::cancela()
{
    // "Não" goes back to the edit exactly as it was, its boxes still live
    if (!kit::ui::prompts().confirm(QStringLiteral("Cancelar a edição?")))
        return;
    setBoxesEnabled(false);
    Query1.cancel();
    password.clear();
    // The boxes show the user the list stands on again: ticks abandoned here
    // would otherwise be saved into that user at the next "&Alterar".
    showCurrent();
}

void UserRegister::grava()
{
    if (!Query1.isEditing())
        return;
    setBoxesEnabled(false);
    if (!kit::ui::prompts().confirm(QStringLiteral("Confirma a gravação?")))
        return;  // the row stays in editing, its boxes locked

    const bool including = CadastroModo == QLatin1String("1");
    const QString ownCode = including ? QString() : Query1.oldValue(QStringLiteral("CODIGO")).toString();
    // A new user gets the password as typed (an empty one too: the empty box
    // then finds that user at the login). Altering, an empty box keeps the
    // password the user has, which the register cannot show.
    const QString typed = shell::normalisePassword(password);
    const bool newPassword = including || !typed.isEmpty();
    if (newPassword && shell::passwordTaken(IBTransaction1, typed, ownCode)) {
        kit::ui::prompts().warning(kPasswordTaken);
        return;
    }

    QString code = ownCode;
    if (including) {
        try {
            code = nextUserCode(IBTransaction1);
        } catch (const std::invalid_argument& e) {
            kit::ui::prompts().error(QString::fromUtf8(e.what()));
            return;
        }
    }
    Query1.setValue(QStringLiteral("CODIGO"), code);
    Query1.setValue(QStringLiteral("MASTER"), boxes.masterValue());
    Query1.setValue(QStringLiteral("LIBERA"), boxes.libera());
    const QString alias = Query1.field(QStringLiteral("ALIAS_REMOTO")).asString();
    if (including || alias.trimmed().isEmpty())
        Query1.setValue(QStringLiteral("ALIAS_REMOTO"), QStringLiteral("TMP_M"));
    if (newPassword)
        Query1.setValue(QStringLiteral("SENHA_HASH"), shell::hashPassword(typed));
    // the clear password column is never used
    Query1.setValue(QStringLiteral("SENHA"), QVariant());

    const kit::db::DataSet::TypedEdit typedRow = Query1.typedEdit();
    if (!kit::ui::guarded([this] { Query1.post(); }))
        return;  // refused: the row stays in editing
    if (kit::ui::commitOrTell(IBTransaction1, kit::ui::KeepOpen::Yes)) {
        password.clear();
        Q_EMIT saved();
        return;
    }
    // Refused at the commit: nothing was stored; the user stays in editing
    // with everything typed, the boxes open, for the next "Grava".
    if (Query1.reopenEdit(typedRow))
        setBoxesEnabled(true);
}

}  // namespace admin

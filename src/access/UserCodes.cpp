#include "access/UserCodes.h"

#include "kit/db/Query.h"
#include "kit/text/Format.h"

#include <stdexcept>

namespace admin {

QString nextUserCode(const QString& last)
{
    if (last.isEmpty())
        return QStringLiteral("00001");
    const int n = kit::text::strToInt(last) + 1;
    if (n > 99999)
        throw std::invalid_argument("Não há mais códigos de usuário disponíveis (o último é 99999).");
    return kit::text::zeroPad(n, 5);
}

QString nextUserCode(kit::db::Transaction& tr)
{
    // text order, which is the numeric order while every code has five digits
    return nextUserCode(kit::db::scalar(tr, QStringLiteral("select max(CODIGO) from USUARIOS")).toString());
}

}  // namespace admin

// Steps of the main window's show and login that belong to other jobs of the
// shell: the database check before the login, the one-time data fix-ups and
// the internal messages after it. The window calls them at their moments.
#pragma once

namespace shell {

class TF_Abertura;

// Show, before the session records are opened: the database check.
bool checkDatabase(TF_Abertura& w);
// Login, after the user's scratch rows are deleted (inside the login row's
// transaction).
void runFixUps(TF_Abertura& w);
// Login, once it is permanent: the user's internal messages.
void startMessages(TF_Abertura& w);

}  // namespace shell

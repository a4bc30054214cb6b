// Installs the shell's answers to the framework and the network layer (ShellScreenHost,
// ShellProxyHost); they live for the whole process. Installing twice changes nothing.
#pragma once

namespace game {

void installShellHosts();

}  // namespace game

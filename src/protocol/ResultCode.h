// The texts that the player reads for the server's result codes (the third field of a
// reply's head): 0 is success, any other code names why a request failed.
#pragma once

// The text of the code, or "" for a code without one (negative codes included). The text
// is constant and lives for the whole run. It may hold a "%": never use it as a format.
const char* GetErrorCodeString(int code);

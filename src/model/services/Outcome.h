// How a request to an outside service stands, for those who poll it.
#pragma once

namespace zumbary {

enum class Outcome { Pending, Succeeded, Failed };

} // namespace zumbary

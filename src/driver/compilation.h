// Everything one compilation works on: the options, the work files and one
// record per subsystem. Passed by reference to every operation, so that many
// compilations can run in one process.
#pragma once

#include "control/state.h"
#include "driver/options.h"
#include "driver/state.h"
#include "expressions/state.h"
#include "frontend/state.h"
#include "host/channels.h"
#include "host/errors.h"
#include "host/host.h"
#include "output/state.h"
#include "statements/state.h"
#include "symbols/state.h"

namespace qf {

struct Compilation {
  // Connects the layers that offer services to the ones below them.
  explicit Compilation(host::Host& h);
  Compilation(const Compilation&) = delete;
  Compilation& operator=(const Compilation&) = delete;

  host::Host& host;
  Options options;
  WorkFileSet work;
  host::Channels files;

  DriverState drv;
  TokenizerState tok;
  SourcePrepState prep;
  SymbolState sym;
  ExpressionState expr;
  ControlState ctl;
  StatementState stmt;
  OutputState out;

  host::Console& console() { return *host.console; }
};

}  // namespace qf

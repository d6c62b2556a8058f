// CPU seconds the calling thread has run: what a frame's own work costs, without the time the machine
// gave to other threads and programs meanwhile.
#pragma once

namespace Engine {

double ThreadCpuSeconds();

}  // namespace Engine

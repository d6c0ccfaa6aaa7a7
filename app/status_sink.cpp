/*
 * Defines the sink's virtual destructor out of line and nothing else.
 */
#include "app/status_sink.h"

StatusSink::~StatusSink() = default;

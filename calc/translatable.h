// Marks the engine's user-visible texts for the translators' tools (lupdate reads the mark).
// The engine keeps its Brazilian Portuguese texts; the windows show their translation.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x  // as Qt defines it, so that both may meet
#endif

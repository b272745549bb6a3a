// Stepping position over a timeline (written by the stepper work).
#pragma once

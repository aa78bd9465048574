/*
 * Defines the one holder through which the feedback manager is reached.
 */
#include "src/manager/feedbackManager.h"

engine::Global<FeedbackManager> feedbackManager;

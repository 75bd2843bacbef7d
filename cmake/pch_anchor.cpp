// Nothing but the object the shared precompiled header is made with.

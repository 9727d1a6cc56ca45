/* The library folder's lock as this program takes, holds, releases and clears it, for three
   computers that may stop (crash, lose power) after any step and start the program again.
   Each line in an atomic block is one step of the file server: a rename, a deletion by name, the
   removal of an empty folder, one look at what is there.

   Checked: at most one program holds the lock at any time (the assertion at `holding`).

   What a program knows of a lock it finds is what one look saw; it may act on that much later, as
   a program whose view of the server lags does. A lock is judged left behind only once its holder
   has stopped: that stands for "held longer than any change takes", told by the waiting
   computer's own steady clock or by two of the server's own time stamps, never by comparing
   clocks. Without that assumption no lock on a file server can be both exclusive and free of
   waiting forever for a computer that was switched off. */

#ifndef REPLACES_EMPTY
#define REPLACES_EMPTY 1   /* a plain rename (no "do not replace" flag) replaces an empty folder */
#endif
#define COMPUTERS 3
#ifndef TOKENS
#define TOKENS 5           /* notes named for one take each: four takes in all among the three */
#endif

byte lastToken = 0;
bool lockFolder = false;   /* something has the lock's name */
byte note = 0;             /* the note inside it by its token; 0: the folder is empty */
bool stopped[TOKENS];      /* the program that took this token stopped before releasing */
byte holders = 0;

#define CRASH if :: skip :: goto crashed fi

proctype Computer() {
    byte token = 0;
    byte seen = 0;
    bool seenEmpty = false;
    bool moved = false;
    bool inside = false;
end_start: /* also a valid end: no token left to take with */
    /* A take of its own: the note is written in a folder of the taker's, out of everyone's way. */
    atomic { lastToken < TOKENS - 1 -> lastToken++; token = lastToken }
    CRASH;
take:
    /* The taker's folder becomes the lock, whole with its note, only where nothing has the name. */
    atomic {
        if
        :: !lockFolder -> lockFolder = true; note = token; moved = true
        :: lockFolder && note == 0 && REPLACES_EMPTY -> note = token; moved = true
        :: else -> moved = false
        fi
    }
    if
    :: moved -> goto holding
    :: else
    fi;
    CRASH;
    atomic { seen = note; seenEmpty = lockFolder && note == 0 }
    CRASH;
    if
    :: seen != 0 && stopped[seen] ->
        /* Left behind: its note is deleted by its own name, then the folder if it is empty. */
        atomic { if :: note == seen -> note = 0 :: else fi }
        CRASH;
        atomic { if :: lockFolder && note == 0 -> lockFolder = false :: else fi }
    :: seenEmpty ->
        atomic { if :: lockFolder && note == 0 -> lockFolder = false :: else fi }
    :: else -> skip /* held: wait */
    fi;
    CRASH;
    if
    :: goto take
    :: goto end_start /* gave up waiting; a later operation takes anew */
    fi;
holding:
    atomic { holders++; inside = true; assert(holders == 1) }
    CRASH;
    atomic { holders--; inside = false }
    /* Release: the own note by its name, then the folder if it is empty. */
    atomic { if :: note == token -> note = 0 :: else fi }
    CRASH;
    atomic { if :: lockFolder && note == 0 -> lockFolder = false :: else fi }
    goto end_start;
crashed:
    atomic {
        stopped[token] = true;
        if
        :: inside -> holders--; inside = false
        :: else
        fi
    }
    goto end_start
}

init {
    atomic {
        byte i = 0;
        do
        :: i < COMPUTERS -> run Computer(); i++
        :: else -> break
        od
    }
}

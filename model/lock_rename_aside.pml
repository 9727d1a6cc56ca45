/* The library folder's lock as an earlier version took and cleared it, in the same setting as
   lock.pml: three computers that may stop after any step. The lock is a folder made with mkdir,
   its holder's note written into it after. A lock judged left behind is renamed aside, whatever has
   its name by then; when the note moved is not the one judged, the folder is renamed back. The
   checker finds two holders at once. */

#define COMPUTERS 3
#ifndef TOKENS
#define TOKENS 5
#endif

byte lastToken = 0;
bool lockFolder = false;
byte note = 0;          /* holder.txt in the lock folder; 0: none yet */
byte maker = 0;         /* who made the lock folder, for one found without a note */
bool stopped[TOKENS];
byte holders = 0;

#define CRASH if :: skip :: goto crashed fi

proctype Computer() {
    byte token = 0;
    byte seen = 0;
    byte seenMaker = 0;
    bool seenFolder = false;
    bool made = false;
    bool aside = false;
    byte asideNote = 0;
    byte asideMaker = 0;
    bool inside = false;
end_start: /* also a valid end: no token left to take with */
    atomic { lastToken < TOKENS - 1 -> lastToken++; token = lastToken }
take:
    atomic {
        if
        :: !lockFolder -> lockFolder = true; note = 0; maker = token; made = true
        :: else -> made = false
        fi
    }
    if
    :: made ->
        CRASH;
        /* The note, created only if new; when that fails, holder.txt is deleted and the folder too. */
        atomic {
            if
            :: lockFolder && note == 0 -> note = token; made = true
            :: else -> made = false
            fi
        }
        if
        :: made -> goto holding
        :: else ->
            atomic { if :: lockFolder -> note = 0 :: else fi }
            atomic { if :: lockFolder && note == 0 -> lockFolder = false :: else fi }
            goto end_start
        fi
    :: else
    fi;
    CRASH;
    atomic { seenFolder = lockFolder; seen = note; seenMaker = maker }
    CRASH;
    if
    :: seenFolder && ((seen != 0 && stopped[seen]) || (seen == 0 && stopped[seenMaker])) ->
        /* Renamed aside: whatever has the lock's name now. */
        atomic {
            if
            :: lockFolder -> aside = true; asideNote = note; asideMaker = maker;
                             lockFolder = false; note = 0; maker = 0
            :: else -> aside = false
            fi
        }
        CRASH;
        if
        :: aside && asideNote != seen ->
            /* Not the lock judged: renamed back, which fails once another has the name. */
            atomic {
                if
                :: !lockFolder -> lockFolder = true; note = asideNote; maker = asideMaker
                :: else
                fi
            }
        :: else
        fi;
        aside = false
    :: else -> skip
    fi;
    CRASH;
    if
    :: goto take
    :: goto end_start
    fi;
holding:
    atomic { holders++; inside = true; assert(holders == 1) }
    CRASH;
    atomic { holders--; inside = false }
    /* Release: only a lock whose note is still this program's, renamed aside and removed. */
    atomic { seen = note }
    if
    :: seen == token ->
        CRASH;
        atomic { lockFolder = false; note = 0; maker = 0 }
    :: else
    fi;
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
